#include "palette/input.hpp"

#include <algorithm>

namespace wrenfold::palette {
namespace {

constexpr std::int32_t WHEEL_STEP = 44;
constexpr std::int32_t PAGE_STEP = 400;

enum Button : std::uint8_t { Primary = 1, WheelUp = 4, WheelDown = 5 };

enum Key : x11::Keysym {
    Q = 'q',
    Escape = 0xff1b,
    Home = 0xff50,
    Up = 0xff52,
    Down = 0xff54,
    PageUp = 0xff55,
    PageDown = 0xff56,
    End = 0xff57,
};

Reaction scroll_to(PaletteState& state, std::int32_t offset) {
    state.view.scroll = offset;
    layout_rows(state);
    return Reaction::Repaint;
}

/// Moves the selection along the catalogue, which is not the order of the rows.
Reaction step_selection(PaletteState& state, std::ptrdiff_t step) {
    if (!state.selected) return Reaction::None;
    const std::size_t index = *state.selected + static_cast<std::size_t>(step);
    if (index >= catalog::WIDGET_COUNT) return Reaction::None;  // off either end
    reveal_widget(state, index);
    select_widget(state, index);
    return Reaction::Repaint;
}

Reaction click(PaletteState& state, std::int32_t window_y) {
    if (window_y < TOP_BAR_HEIGHT) return Reaction::None;  // The row there is hidden.
    const std::int32_t y = window_y + state.view.scroll;
    const auto row = std::ranges::find_if(
        state.rows, [y](const ListRow& each) { return each.y <= y && y < each.y + each.height; });
    if (row == state.rows.end()) return Reaction::None;

    if (row->header) {
        state.collapsed[row->section] = !state.collapsed[row->section];
        layout_rows(state);
    } else {
        select_widget(state, static_cast<std::size_t>(row->widget));
    }
    return Reaction::Repaint;
}

Reaction handle(PaletteState& state, const xclient::ButtonPress& press) {
    switch (press.button) {
        case Primary: return click(state, press.y);
        case WheelUp: return scroll_to(state, state.view.scroll - WHEEL_STEP);
        case WheelDown: return scroll_to(state, state.view.scroll + WHEEL_STEP);
        default: return Reaction::None;
    }
}

Reaction handle(PaletteState& state, const xclient::KeyPress& press) {
    switch (state.painter.display.keycode_to_keysym(press.keycode)) {
        case Q:
        case Escape: return Reaction::Quit;
        case Up: return step_selection(state, -1);
        case Down: return step_selection(state, +1);
        case PageUp: return scroll_to(state, state.view.scroll - PAGE_STEP);
        case PageDown: return scroll_to(state, state.view.scroll + PAGE_STEP);
        case Home: return scroll_to(state, 0);
        case End: return scroll_to(state, state.view.content_height);
        default: return Reaction::None;
    }
}

Reaction handle(PaletteState& state, const xclient::ConfigureNotify& change) {
    state.view.width = change.width;
    state.view.height = change.height;
    layout_rows(state);
    return Reaction::Repaint;
}

Reaction handle(PaletteState& state, const xclient::ClientMessage& message) {
    const x11::X11Display& display = state.painter.display;
    const bool is_close_request =
        message.type == display.wm_protocols && message.data[0] == display.wm_delete_window;
    return is_close_request ? Reaction::Quit : Reaction::None;
}

Reaction handle(PaletteState& /*state*/, const xclient::Expose& /*exposure*/) {
    return Reaction::Repaint;
}

/// X errors and all other events.
Reaction handle(PaletteState& /*state*/, const auto& /*event*/) {
    return Reaction::None;
}

}  // namespace

Reaction handle_event(PaletteState& state, const xclient::Event& event) {
    return std::visit([&state](const auto& specific) { return handle(state, specific); }, event);
}

}  // namespace wrenfold::palette
