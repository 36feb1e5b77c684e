#include "palette/painting.hpp"

#include <string>

namespace wrenfold::palette {
namespace {

using x11::Colour;
using x11::X11Painter;

constexpr Colour WHITE{255, 255, 255};
constexpr Colour BLACK{0, 0, 0};
constexpr Colour TOP_BAR{238, 238, 240};
constexpr Colour SEPARATOR{200, 200, 200};
constexpr Colour SELECTION{37, 99, 235};
constexpr Colour MISSING_ICON{220, 38, 38};

/// To the protocol's 16 bits. The whole list is less than 13,000 pixels high.
std::int16_t coordinate(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

/// A small triangle of ever shorter lines: pointing down while the section is open, else a corner.
void paint_marker(X11Painter& painter, std::int32_t row_top, bool collapsed) {
    const auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        painter.draw_line(coordinate(x1), coordinate(row_top + y1), coordinate(x2),
                          coordinate(row_top + y2), WHITE);
    };
    // Each line ends one pixel past the marker, since the server leaves out the last.
    for (std::int32_t i = 0; i < 5; ++i) {
        if (collapsed) {
            line(10 + i, 9, 10 + i, 18 - i);
        } else {
            line(10 + i, 9 + i, 19 - i, 9 + i);
        }
    }
}

void paint_header(PaletteState& state, std::size_t section, std::int32_t top) {
    X11Painter& painter = state.painter;
    painter.fill_rect(0, coordinate(top), state.view.width, HEADER_HEIGHT,
                      catalog::SECTION_COLOURS[section]);
    paint_marker(painter, top, state.collapsed[section]);
    const std::string label = std::string(catalog::SECTION_NAMES[section]) + "  (" +
                              std::to_string(catalog::SECTION_COUNTS[section]) + ")";
    painter.draw_text(26, coordinate(top + 18), label, WHITE);
}

void paint_widget(PaletteState& state, std::size_t index, std::int32_t top) {
    X11Painter& painter = state.painter;
    const bool selected = state.selected == index;
    if (selected) {
        painter.fill_rect(0, coordinate(top), state.view.width, WIDGET_ROW_HEIGHT, SELECTION);
    }
    if (const auto& icon = state.icons[index]) {
        painter.draw_image(8, coordinate(top + 3), icon->rgba,
                           static_cast<std::uint16_t>(icon->width),
                           static_cast<std::uint16_t>(icon->height));
    } else {
        painter.fill_rect(8, coordinate(top + 3), ico::ICON_SIZE, ico::ICON_SIZE, MISSING_ICON);
    }
    painter.draw_text(32, coordinate(top + 16), catalog::WIDGET_CATALOGUE[index].name,
                      selected ? WHITE : BLACK);
}

void paint_top_bar(X11Painter& painter, std::uint16_t width) {
    static const std::string label = "Wrenfold Palette - " + std::to_string(catalog::WIDGET_COUNT) +
                                     " widgets, " + std::to_string(catalog::SECTION_COUNT) +
                                     " sections";
    painter.fill_rect(0, 0, width, TOP_BAR_HEIGHT, TOP_BAR);
    painter.draw_text(10, 20, label, BLACK);
    painter.draw_line(0, TOP_BAR_HEIGHT, coordinate(width), TOP_BAR_HEIGHT, SEPARATOR);
}

}  // namespace

void paint_palette(PaletteState& state) {
    const View& view = state.view;
    state.painter.clear(WHITE, view.width, view.height);
    for (const ListRow& row : state.rows) {
        const std::int32_t top = row.y - view.scroll;
        if (top > view.height || top + row.height < TOP_BAR_HEIGHT) continue;
        if (row.header) {
            paint_header(state, row.section, top);
        } else {
            paint_widget(state, static_cast<std::size_t>(row.widget), top);
        }
    }
    // Last, so that it covers the row that is scrolling out of sight.
    paint_top_bar(state.painter, view.width);
    state.painter.present();
}

}  // namespace wrenfold::palette
