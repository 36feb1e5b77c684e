#pragma once

#include "render/rgb.hpp"

namespace wrenfold::style {

/// The active theme's counterpart of a grey or of one of the toolkit's older fixed colours.
/// Other colours, the theme's own among them, stay as they are, and so do all without a theme.
Rgb map_legacy_colour(const Rgb& colour);

}  // namespace wrenfold::style
