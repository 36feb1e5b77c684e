#include <array>

#include "display/display.hpp"

namespace wrenfold::x11 {
namespace {

namespace atom = xclient::atom;

xclient::Request title_request(WindowId window, std::string_view title) {
    return xclient::change_property(window, atom::WM_NAME, atom::STRING, title);
}

}  // namespace

Result<WindowAndGc> X11Display::create_window(std::int16_t x, std::int16_t y, std::uint16_t width,
                                              std::uint16_t height, std::string_view title,
                                              std::uint32_t event_mask) {
    const auto window = conn_.generate_id();
    if (!window) return std::unexpected(window.error());
    // A window manager reads the properties when the window is mapped, so they come first.
    auto sent = send_all({
        xclient::create_window(*window, screen().root, {x, y, width, height}, screen().white_pixel,
                               event_mask),
        title_request(*window, title),
        xclient::change_property(*window, wm_protocols, atom::ATOM,
                                 std::span(&wm_delete_window, 1)),
        xclient::map_window(*window),
    });
    if (!sent) return std::unexpected(std::move(sent.error()));

    const auto gc = conn_.generate_id();
    if (!gc) return std::unexpected(gc.error());
    sent = send_and_flush({xclient::create_gc(*gc, *window)});
    if (!sent) return std::unexpected(std::move(sent.error()));
    return WindowAndGc{*window, *gc};
}

Result<void> X11Display::set_size_hints(WindowId window, std::uint16_t width) {
    enum Field { Flags = 0, MinWidth = 5, MaxWidth = 7, MaxHeight = 8, FieldCount = 18 };
    constexpr std::uint32_t HAS_MIN_SIZE = 16;
    constexpr std::uint32_t HAS_MAX_SIZE = 32;

    std::array<std::uint32_t, FieldCount> hints{};
    hints[Flags] = HAS_MIN_SIZE | HAS_MAX_SIZE;
    hints[MinWidth] = width;
    hints[MaxWidth] = width;
    hints[MaxHeight] = INT16_MAX;
    return send_and_flush(
        {xclient::change_property(window, atom::WM_NORMAL_HINTS, atom::WM_SIZE_HINTS, hints)});
}

Result<void> X11Display::set_title(WindowId window, std::string_view title) {
    return send_and_flush({title_request(window, title)});
}

Keysym X11Display::keycode_to_keysym(std::uint8_t keycode) {
    const auto keysyms = conn_.ask(xclient::get_keyboard_mapping(keycode));
    return keysyms && !keysyms->empty() ? keysyms->front() : 0;
}

}  // namespace wrenfold::x11
