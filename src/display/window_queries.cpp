#include "base/utf8.hpp"
#include "display/display.hpp"

namespace wrenfold::x11 {
namespace {

constexpr std::uint32_t MAX_TITLE_UNITS = 1024;
constexpr std::uint32_t MAX_SEARCH_DEPTH = 8;

}  // namespace

std::optional<std::string> X11Display::window_title(WindowId window) {
    const auto title = conn_.ask(xclient::get_property(window, xclient::atom::WM_NAME,
                                                       xclient::atom::STRING, MAX_TITLE_UNITS));
    if (!title || title->empty()) return std::nullopt;
    return utf8::lossy(*title);
}

// NOLINTNEXTLINE(misc-no-recursion): bounded by MAX_SEARCH_DEPTH
std::optional<WindowId> X11Display::find_window_in(WindowId window, std::string_view title,
                                                   std::uint32_t depth) {
    if (depth > MAX_SEARCH_DEPTH) return std::nullopt;
    if (window_title(window) == title) return window;
    const auto children = conn_.ask(xclient::query_tree(window));
    if (!children) return std::nullopt;
    for (const WindowId child : *children) {
        if (const auto found = find_window_in(child, title, depth + 1)) return found;
    }
    return std::nullopt;
}

std::optional<WindowId> X11Display::find_window(std::string_view title) {
    return find_window_in(screen().root, title, 0);
}

std::optional<Rectangle> X11Display::window_geometry(WindowId window) {
    const auto geometry = conn_.ask(xclient::get_geometry(window));
    if (!geometry) return std::nullopt;
    const auto corner = conn_.ask(xclient::translate_coordinates(window, screen().root, {0, 0}));
    if (!corner) return std::nullopt;
    return Rectangle{corner->x, corner->y, geometry->width, geometry->height};
}

Result<void> X11Display::close_window(WindowId window) {
    constexpr std::uint32_t TO_ITS_CREATOR = 0;
    return send_and_flush(
        {xclient::send_event(window, TO_ITS_CREATOR, {window, wm_protocols, {wm_delete_window}})});
}

Result<void> X11Display::activate_window(WindowId window) {
    constexpr std::uint32_t TO_THE_WINDOW_MANAGER =
        xclient::event_mask::SUBSTRUCTURE_NOTIFY | xclient::event_mask::SUBSTRUCTURE_REDIRECT;
    constexpr std::uint32_t FROM_AN_APPLICATION = 1;
    // The message is for a window manager; the other two requests do the job where there is none.
    return send_and_flush({
        xclient::raise_window(window),
        xclient::send_event(screen().root, TO_THE_WINDOW_MANAGER,
                            {window, net_active_window, {FROM_AN_APPLICATION}}),
        xclient::set_input_focus(window),
    });
}

}  // namespace wrenfold::x11
