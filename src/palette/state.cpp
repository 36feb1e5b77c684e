#include "palette/state.hpp"

#include <algorithm>
#include <tuple>

#include "palette/files.hpp"
#include "platform/console.hpp"

namespace wrenfold::palette {

using catalog::WIDGET_CATALOGUE;

void layout_rows(PaletteState& state) {
    std::int32_t y = TOP_BAR_HEIGHT;
    state.rows.clear();
    for (std::size_t section = 0; section < catalog::SECTION_COUNT; ++section) {
        state.rows.push_back({section, -1, y, HEADER_HEIGHT, true});
        y += HEADER_HEIGHT;
        if (state.collapsed[section]) continue;
        for (const auto& widget : WIDGET_CATALOGUE) {
            if (widget.section != section) continue;
            state.rows.push_back(
                {section, static_cast<std::int32_t>(widget.index), y, WIDGET_ROW_HEIGHT, false});
            y += WIDGET_ROW_HEIGHT;
        }
    }
    View& view = state.view;
    view.content_height = y;
    view.scroll = std::clamp(view.scroll, 0, std::max(0, view.content_height - view.height));
}

void reveal_widget(PaletteState& state, std::size_t index) {
    if (index >= catalog::WIDGET_COUNT) return;
    state.collapsed[WIDGET_CATALOGUE[index].section] = false;
    layout_rows(state);

    const ListRow& row =
        *std::ranges::find(state.rows, static_cast<std::int32_t>(index), &ListRow::widget);
    // In a window too low for both, the bottom edge wins.
    View& view = state.view;
    view.scroll = std::min(view.scroll, row.y - TOP_BAR_HEIGHT);
    view.scroll = std::max(view.scroll, row.y + row.height - view.height);
}

void select_widget(PaletteState& state, std::size_t index) {
    if (index >= catalog::WIDGET_COUNT) return;
    state.selected = index;

    const std::string name(WIDGET_CATALOGUE[index].name);
    if (const auto written = files::write_selection(name, index); !written) {
        platform::print_err("palette: cannot write selection: " + written.error().message() + "\n");
    }
    std::ignore = state.painter.display.set_title(state.painter.window,
                                                  "Wrenfold Palette - selected: " + name);
}

}  // namespace wrenfold::palette
