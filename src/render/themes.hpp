#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "render/rgb.hpp"

namespace wrenfold::style {

/// The places in a theme's colours that have a role. The others are only handed on.
namespace slot {
enum Slot : std::size_t {
    Background,
    Foreground,
    Surface,
    Accent,
    Selection,
    Border,
    Muted,
    Green,
    Amber,
    Red,
    Purple = 14,
    Cyan,
};
}  // namespace slot

inline constexpr std::size_t SLOT_COUNT = 18;
using ThemeColours = std::array<Rgb, SLOT_COUNT>;

struct Theme {
    std::string_view name;  ///< The key of `theme_by_name`.
    std::string_view display_name;
    std::string_view description;
    ThemeColours colours;
    bool is_dark;
};

extern const std::array<Theme, 12> THEMES;

/// The theme of exactly this name, or null.
const Theme* theme_by_name(std::string_view name);

/// Only the first call of a process has any effect, on whichever thread it comes. The theme must
/// last as long as the process.
void set_active_theme(const Theme& theme);
void set_active_theme(const Theme&& temporary) = delete;

/// Null until one is set.
const Theme* active_theme();

/// A heading and a line for each theme, for a program's help. That program must itself read the
/// option and the variable that the heading names.
std::string themes_help();

}  // namespace wrenfold::style
