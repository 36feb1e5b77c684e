// The painter against Xlib, on one server. Each job ends with a round trip.

#include "comparison.hpp"
#include "palette/painting.hpp"
#include "xlib_window.hpp"

namespace wrenfold::bench {
namespace {

using catalog::WIDGET_CATALOGUE;
using palette::INITIAL_VIEW;

// The same font pattern goes to both sides, so that their text can match pixel for pixel.
constexpr const char* FONT = "-misc-fixed-medium-r-normal--13-*";
constexpr int RECTANGLES = 100'000;

// Moves the value out of a result. A failure goes to `fatal` first, and the dereference relies on
// that call not returning.
template <class T>
T must(x11::Result<T> result) {
    if (!result) fatal(result.error().message());
    return std::move(*result);
}

x11::X11Painter open_painter(x11::X11Display& display) {
    const auto [window, gc] =
        must(display.create_window(0, 0, INITIAL_VIEW.width, INITIAL_VIEW.height, "", 0));
    return {display, window, gc,
            must(display.open_first_font(std::array<std::string_view, 1>{FONT}))};
}

/// Our window and Xlib's, side by side.
struct Windows {
    // The body runs once all three members exist. Each icon goes to both sides in catalogue order,
    // so one index means the same widget in `state.icons` and in `xlib`.
    Windows() {
        state.painter.use_default_font();
        for (const auto& widget : WIDGET_CATALOGUE) {
            state.icons.push_back(
                ico::load_icon(ICONS_DIR "/" + std::string(widget.name) + ".ico"));
            xlib.add_icon(state.icons.back().value().rgba);
        }
    }

    // The server handles a connection's requests in order, so the reply to this question shows
    // that it has dealt with all the drawing sent before. Without the wait, a job would time
    // little more than the sending.
    void round_trip() {
        state.painter.flush_batch();
        if (!display.connection().ask(xclient::get_input_focus())) fatal("the server has gone");
    }

    // Must stay above `state`, whose painter is opened on this display: members are built in order
    // of declaration and destroyed in reverse.
    x11::X11Display display = must(x11::X11Display::open());
    palette::PaletteState state{open_painter(display), {}};
    XlibWindow xlib{500, INITIAL_VIEW.width, INITIAL_VIEW.height, FONT};
};

/// Calls `set_colour` for each run of 16 rectangles and `fill` for each rectangle.
void scatter_rectangles(int colours, auto set_colour, auto fill) {
    for (int i = 0; i < RECTANGLES; ++i) {
        // With one colour, only the test for 0 sets it, once. With eight, the colour changes
        // 100,000 / 16 = 6250 times.
        if (i == 0 || (colours > 1 && i % 16 == 0))
            set_colour(catalog::SECTION_COLOURS.begin()[i / 16 % colours]);
        // The grid has 64 columns and 128 rows, 5 pixels apart, so it starts again after 8192
        // rectangles: number 8200 lands at x = 8 * 5 = 40, y = 0. As 8192 / 16 = 512 is a multiple
        // of 8, each pass repeats the colours of the last.
        fill(static_cast<std::int16_t>(i % 64 * 5), static_cast<std::int16_t>(i / 64 % 128 * 5));
    }
}

Comparison rectangles(const std::string& name, const std::shared_ptr<Windows>& windows, int colours,
                      double cpu_target) {
    // Our painter is given a colour with each rectangle, so the callback only remembers it; Xlib
    // keeps it in the graphics context. Both closures copy the shared pointer, which keeps the
    // windows open while the comparison exists.
    const auto ours = [=] {
        x11::Colour colour{};
        scatter_rectangles(
            colours, [&](x11::Colour next) { colour = next; },
            [&](auto x, auto y) { windows->state.painter.fill_rect(x, y, 4, 4, colour); });
        windows->round_trip();
    };
    const auto peer = [=] {
        scatter_rectangles(
            colours, [&](x11::Colour next) { windows->xlib.set_colour(next.packed()); },
            [&](auto x, auto y) { windows->xlib.fill_rect(x, y, 4, 4); });
        windows->xlib.round_trip();
    };
    return {name, "Xlib", ours, peer, cpu_target, 1.15};
}

/// What `paint_palette` draws while every section is open.
void paint_with_xlib(const XlibWindow& xlib, const palette::PaletteState& state) {
    const auto band = [&](int top, int height, std::uint32_t colour) {
        xlib.set_colour(colour);
        xlib.fill_rect(0, top, state.view.width, static_cast<unsigned>(height));
    };
    band(0, state.view.height, 0xFFFFFF);
    for (const palette::ListRow& row : state.rows) {
        const int top = row.y - state.view.scroll;
        // Skips rows that start below the view or end above y = 30, where the title band will
        // cover them. A row at 5 with height 20 ends at 25 and is skipped.
        if (top > state.view.height || top + row.height < 30) continue;
        if (row.header) {
            band(top, row.height, catalog::SECTION_COLOURS[row.section].packed());
            xlib.set_colour(0xFFFFFF);
            // Five lines, from 10..19 down to 14..15, each a pixel shorter at both ends, make a
            // triangle that points down.
            for (int i = 0; i < 5; ++i) xlib.draw_line(10 + i, top + 9 + i, 19 - i, top + 9 + i);
            xlib.draw_text(26, top + 18,
                           std::string(catalog::SECTION_NAMES[row.section]) + "  (" +
                               std::to_string(catalog::SECTION_COUNTS[row.section]) + ")");
        } else {
            const auto index = static_cast<std::size_t>(row.widget);
            if (state.selected == index) band(top, row.height, 0x2563EB);
            xlib.draw_icon(8, top + 3, index);
            xlib.set_colour(state.selected == index ? 0xFFFFFF : 0);
            xlib.draw_text(32, top + 16, WIDGET_CATALOGUE[index].name);
        }
    }
    // Comes after the rows, to cover the part of a scrolled row that reaches into the top 30
    // pixels.
    band(0, 30, 0xEEEEF0);
    xlib.set_colour(0);
    xlib.draw_text(10, 20, "Wrenfold Palette - 563 widgets, 11 sections");
    xlib.set_colour(0xC8C8C8);
    xlib.draw_line(0, 30, state.view.width, 30);
    // Sends the frame without waiting; the wait comes once, after the last frame.
    xlib.flush();
}

Comparison repaints(const std::shared_ptr<Windows>& windows) {
    const auto each_frame = [=](auto paint) {
        // Both sides share this state, so each pass starts from the same scroll position and goes
        // through the same frames.
        windows->state.view.scroll = 0;
        for (const auto& widget : WIDGET_CATALOGUE) {
            reveal_widget(windows->state, widget.index);
            windows->state.selected = widget.index;
            paint();
        }
    };
    const auto ours = [=] {
        each_frame([&] { paint_palette(windows->state); });
        windows->round_trip();
    };
    const auto peer = [=] {
        each_frame([&] { paint_with_xlib(windows->xlib, windows->state); });
        windows->xlib.round_trip();
    };
    // There is no CPU target here, so only wall time is judged.
    return {"563 repaints of the palette", "Xlib", ours, peer, std::nullopt, 1.1};
}

}  // namespace

void add_drawing_comparisons(std::vector<Comparison>& all) {
    const auto windows = std::make_shared<Windows>();
    const auto picture = [&](x11::WindowId window) {
        return must(windows->display.capture(window, 0, 0, INITIAL_VIEW.width, INITIAL_VIEW.height))
            .bytes;
    };
    for (const Comparison& comparison :
         {rectangles("100,000 rectangles, 1 colour", windows, 1, 0.6),
          rectangles("100,000 rectangles, 8 colours", windows, 8, 0.7), repaints(windows)}) {
        // Each side runs once, untimed, and ends with a round trip, so the captures below see
        // finished drawing. A ratio is reported only for jobs whose pictures are equal.
        comparison.ours();
        comparison.peer();
        if (picture(windows->state.painter.window) != picture(windows->xlib.id())) {
            fatal(comparison.name + ": the two sides do not draw the same picture");
        }
        all.push_back(comparison);
    }
}

}  // namespace wrenfold::bench
