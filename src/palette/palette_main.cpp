#include "palette/palette_main.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "palette/files.hpp"
#include "palette/input.hpp"
#include "palette/painting.hpp"
#include "palette/selftest.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"

namespace wrenfold::palette {
namespace {

using catalog::WIDGET_COUNT;
using platform::print_err;
using std::to_string;

constexpr std::string_view PALETTE_FONT_NAMES[] = {"-misc-fixed-medium-r-normal--13-*", "fixed"};
constexpr x11::Point WINDOW_POSITION{60, 40};
constexpr std::uint32_t EVENT_MASK = [] {
    using namespace xclient::event_mask;
    return KEY_PRESS | BUTTON_PRESS | BUTTON_RELEASE | POINTER_MOTION | EXPOSURE | STRUCTURE_NOTIFY;
}();
constexpr std::chrono::milliseconds IDLE_SLEEP{10};

/// How many of the 16 optional icons may be missing.
constexpr std::size_t PENDING_LIMIT = 15;

constexpr std::uint8_t SUCCESS = 0;
constexpr std::uint8_t FAILURE = 1;

bool has_optional_icon(const catalog::WidgetInfo& widget) {
    return widget.family == "X" && widget.name != "XSpreadsheet" && widget.name != "XGraph";
}

/// Loads the icons and reports on them. Empty when too many are missing to go on.
std::optional<Icons> load_icons(const std::string& dir) {
    Icons icons;
    std::size_t loaded = 0;
    std::size_t pending = 0;
    for (const auto& widget : catalog::WIDGET_CATALOGUE) {
        const std::string path = platform::join_path(dir, std::string(widget.name) + ".ico");
        if (icons.emplace_back(ico::load_icon(path))) {
            ++loaded;
        } else if (has_optional_icon(widget)) {
            ++pending;
        } else {
            print_err("palette: icon missing/unreadable: " + path + "\n");
        }
    }
    print_err("palette: icons loaded " + to_string(loaded) + "/" + to_string(WIDGET_COUNT) +
              " from " + dir + " (" + to_string(pending) + " pending)\n");
    if (pending > PENDING_LIMIT || loaded + pending != WIDGET_COUNT) {
        print_err("palette: FATAL: not all icons loaded\n");
        return std::nullopt;
    }
    return icons;
}

/// Opens the palette's window, and gives a painter on it.
x11::Result<x11::X11Painter> open_window(x11::X11Display& display) {
    auto font = display.open_first_font(PALETTE_FONT_NAMES);
    if (!font) return std::unexpected(std::move(font.error()));

    const std::string title = "Wrenfold Palette - " + to_string(WIDGET_COUNT) + " widgets";
    auto created = display.create_window(WINDOW_POSITION.x, WINDOW_POSITION.y, INITIAL_VIEW.width,
                                         INITIAL_VIEW.height, title, EVENT_MASK);
    if (!created) return std::unexpected(std::move(created.error()));

    auto hinted = display.set_size_hints(created->window, INITIAL_VIEW.width);
    if (!hinted) return std::unexpected(std::move(hinted.error()));
    return x11::X11Painter(display, created->window, created->gc, *font);
}

x11::Result<std::uint8_t> serve_events(PaletteState& state) {
    for (;;) {
        const auto event = state.painter.display.connection().poll_event();
        if (!event) return std::unexpected(event.error());
        if (!*event) {
            std::this_thread::sleep_for(IDLE_SLEEP);
            continue;
        }
        const Reaction reaction = handle_event(state, **event);
        if (reaction == Reaction::Quit) return SUCCESS;
        if (reaction == Reaction::Repaint) paint_palette(state);
    }
}

x11::Result<std::uint8_t> run(bool selftest) {
    auto display = x11::X11Display::open();
    if (!display) return std::unexpected(std::move(display.error()));
    auto painter = open_window(*display);
    if (!painter) return std::unexpected(std::move(painter.error()));
    auto icons = load_icons(files::icons_dir());
    if (!icons) return FAILURE;

    PaletteState state{std::move(*painter), std::move(*icons)};
    state.painter.use_default_font();
    layout_rows(state);
    paint_palette(state);
    return selftest ? run_selftest(state) : serve_events(state);
}

}  // namespace

std::uint8_t palette_main(std::span<const std::string> arguments) {
    const auto exit_code = run(std::ranges::count(arguments, "--selftest") > 0);
    if (!exit_code) print_err("tessel-palette: " + exit_code.error().message() + "\n");
    return exit_code.value_or(FAILURE);
}

}  // namespace wrenfold::palette
