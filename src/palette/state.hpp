#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/painter.hpp"
#include "palette/catalogue.hpp"
#include "palette/ico.hpp"

namespace wrenfold::palette {

// Heights in pixels. The top bar stays in place while the list scrolls beneath it.
inline constexpr std::int32_t TOP_BAR_HEIGHT = 30;
inline constexpr std::int32_t HEADER_HEIGHT = 26;
inline constexpr std::int32_t WIDGET_ROW_HEIGHT = 22;

/// A section's header or a widget's row. Its y is the window's when nothing is scrolled.
struct ListRow {
    std::size_t section;
    std::int32_t widget;  ///< The catalogue index; -1 for a header.
    std::int32_t y;
    std::int32_t height;
    bool header;
};

/// The window's size, and its position on the list.
struct View {
    std::int32_t scroll;          ///< How many pixels of content lie above the window.
    std::int32_t content_height;  ///< The y just below the last row.
    std::uint16_t width;
    std::uint16_t height;
};

inline constexpr View INITIAL_VIEW{.scroll = 0, .content_height = 0, .width = 380, .height = 880};

/// One entry for each widget of the catalogue; empty where the icon could not be loaded.
using Icons = std::vector<std::optional<ico::Icon>>;

struct PaletteState {
    x11::X11Painter painter;  ///< It also gives the display and the window.
    Icons icons;
    std::optional<std::size_t> selected{};  ///< A catalogue index.
    std::vector<ListRow> rows{};
    View view = INITIAL_VIEW;
    std::array<bool, catalog::SECTION_COUNT> collapsed{};
};

// None of these repaints. An index outside the catalogue does nothing.

/// Rebuilds the rows, and brings the scroll offset into its range.
void layout_rows(PaletteState& state);

/// Expands the widget's section, and scrolls no further than it takes to show the whole row.
void reveal_widget(PaletteState& state, std::size_t index);

/// Selects the widget and publishes it in the selection file and the title. A file that cannot be
/// written is reported on standard error.
void select_widget(PaletteState& state, std::size_t index);

}  // namespace wrenfold::palette
