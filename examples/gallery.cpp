// Shows boxes, gauges and a chart in several themes, until a key is pressed.

#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "display/painter.hpp"
#include "render/accel_x11.hpp"
#include "render/box.hpp"
#include "render/chart.hpp"
#include "render/gauge.hpp"
#include "render/sprite_cache.hpp"
#include "render/style_metrics.hpp"

using namespace wrenfold;
using namespace style::slot;

namespace {

// Indices into `style::THEMES`, one for each row, so the window is 5 * 130 = 650 pixels high.
constexpr std::size_t SHOWN_THEMES[] = {0, 2, 6, 9, 11};
constexpr std::uint16_t WIDTH = 960;
constexpr std::uint16_t ROW_HEIGHT = 130;

// Paints one theme's row from left to right. The result depends only on `top` and the theme, which
// keeps the sprite keys below valid when the window is painted again.
void paint_row(x11::X11Painter& painter, std::int16_t top, const style::Theme& theme) {
    const auto metrics = style::StyleMetrics::from_theme(theme);
    const auto& colours = theme.colours;
    const Rgb ground = colours[Background];
    painter.fill_rect(0, top, WIDTH, ROW_HEIGHT, x11::Colour::unpack(pack(ground)));

    // A key must always stand for the same pixels; here the place in the window will do.
    const auto show = [&](std::int32_t x, const rounded::Sprite& sprite) {
        // Two sprites at the same x and top would share a key, so each `show` call in a row needs
        // its own x.
        const std::uint64_t place[] = {static_cast<std::uint64_t>(x),
                                       static_cast<std::uint64_t>(top)};
        // `x` is where the body starts; the margin, which leaves room for a shadow, hangs out to
        // the left. The sprite is centred in the row: one 100 pixels high starts 15 below the top.
        accel_x11::draw_sprite(painter, x - sprite.margin, top + (ROW_HEIGHT - sprite.height) / 2,
                               sprite, rounded::words_key(place), ground);
    };

    const auto [dx, dy, blur, opacity, shadow] = metrics.shadow_1;
    // These values go by position, so they must follow the order of the style's fields.
    show(24, rounded::render_box({170, 76, metrics.size_50, metrics.surface_lighter,
                                  metrics.surface_darker, rounded::Border{colours[Border], 1},
                                  metrics.surface_light, ground, dx, dy, blur, opacity, shadow}));
    // In X, y is the text's baseline, not its top.
    painter.draw_text(40, static_cast<std::int16_t>(top + 69), theme.display_name,
                      x11::Colour::unpack(pack(colours[Foreground])));
    // A radius of half the height rounds the ends completely, into a pill.
    show(224, rounded::render_box({.width = 110,
                                   .height = 36,
                                   .radius = 18,
                                   .fill_top = metrics.accent_lighter,
                                   .fill_bottom = metrics.accent_darker,
                                   .background = ground}));

    show(364, rounded::render_gauge(104, 0.7f, 12, {colours[Green], colours[Red]}, colours[Border],
                                    ground));
    show(484, rounded::render_gauge(104, 0.3f, 6, {colours[Cyan], colours[Purple]}, colours[Border],
                                    ground));

    std::vector<double> samples;
    // Starts the wave at the row's own offset, so the rows show different stretches of it. The
    // loop ends at 40 samples, whatever t is.
    for (double t = top; samples.size() < 40; t += 1)
        samples.push_back(0.5 + 0.25 * std::sin(0.2 * t) + 0.1 * std::sin(0.7 * t));
    show(616, rounded::render_line_chart(320, 100, samples, {colours[Accent], colours[Purple]},
                                         {colours[Surface], metrics.surface_mix_35}, 0.5f, 2));
}

// Returns the exit status, so that `main` can report and leave in one statement.
int report(const std::string& problem) {
    std::cerr << "gallery: " << problem << '\n';
    return 1;
}

}  // namespace

int main() {
    auto display = x11::X11Display::open();
    if (!display) return report(display.error().message());
    const std::string_view font_names[] = {"9x15", "fixed"};
    const auto font = display->open_first_font(font_names);
    if (!font) return report(font.error().message());
    const auto created =
        display->create_window(0, 0, WIDTH, ROW_HEIGHT * std::size(SHOWN_THEMES), "Gallery",
                               xclient::event_mask::EXPOSURE | xclient::event_mask::KEY_PRESS);
    if (!created) return report(created.error().message());

    x11::X11Painter painter(*display, created->window, created->gc, *font);
    painter.use_default_font();
    for (;;) {
        // There are three outcomes: an error, which ends the program; an empty result, when no
        // event is waiting; and an event.
        const auto event = display->connection().poll_event();
        if (!event) return report(event.error().text);
        if (!*event) {
            // Keeps the loop from using a whole processor while idle, at the cost of up to about
            // 10 ms before an event is noticed.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (std::holds_alternative<xclient::Expose>(**event)) {
            // Each expose event repaints all the rows, at 0, 130 and so on to 520, whichever part
            // was uncovered.
            std::int16_t top = 0;
            for (const std::size_t index : SHOWN_THEMES) {
                paint_row(painter, top, style::THEMES[index]);
                top += ROW_HEIGHT;
            }
            // Comes after the last row, so the whole gallery is presented at once.
            painter.present();
        } else if (std::holds_alternative<xclient::KeyPress>(**event) ||
                   std::holds_alternative<xclient::ClientMessage>(**event)) {
            // A client message ends the program as well; window managers send one to ask a window
            // to close.
            return 0;
        }
    }
}
