#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "display/colour.hpp"

namespace wrenfold::catalog {

inline constexpr std::size_t WIDGET_COUNT = 563;
inline constexpr std::size_t SECTION_COUNT = 11;

/// The sections in the order of the list. The values index the three section tables.
enum Section : std::size_t {
    Windows,
    Containers,
    Buttons,
    Display,
    Text,
    Choosers,
    Views,
    Menus,
    Misc,
    Stock,
    Instruments,
};

inline constexpr std::array<std::string_view, SECTION_COUNT> SECTION_NAMES = {
    "Windows & Dialogs", "Containers & Layout", "Buttons",          "Display",  "Text & Entry",
    "Choosers",          "Views & Lists",       "Menus & Toolbars", "Misc / X", "Stock Market",
    "Instrumentation",
};

inline constexpr std::array<std::size_t, SECTION_COUNT> SECTION_COUNTS = {
    28, 34, 24, 33, 28, 10, 17, 16, 20, 287, 66,
};

inline constexpr std::array<x11::Colour, SECTION_COUNT> SECTION_COLOURS = {{
    {37, 99, 235},
    {8, 145, 178},
    {22, 163, 74},
    {147, 51, 234},
    {234, 88, 12},
    {219, 39, 119},
    {77, 124, 15},
    {180, 83, 9},
    {220, 38, 38},
    {13, 148, 136},
    {245, 158, 11},
}};

struct WidgetInfo {
    std::string_view name;    ///< ASCII letters and digits; also the base name of the icon file.
    std::string_view family;  ///< The word that the name begins with: Gtk, Ind, Inst, Stock, T, X.
    std::size_t index;        ///< The entry's position in the catalogue.
    Section section;
    std::uint16_t default_width;  ///< In pixels.
    std::uint16_t default_height;
};

/// Every widget kind, in the byte order of the names.
extern const std::array<WidgetInfo, WIDGET_COUNT> WIDGET_CATALOGUE;

/// The entry of exactly this name, or null.
const WidgetInfo* find_widget(std::string_view name);

struct WidgetPosition {
    bool found;
    std::size_t position;  ///< `WIDGET_COUNT` when not found.
};

WidgetPosition widget_index(std::string_view name);

}  // namespace wrenfold::catalog
