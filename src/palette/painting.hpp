#pragma once

#include "palette/state.hpp"

namespace wrenfold::palette {

/// Redraws the whole window and sends it to the server.
void paint_palette(PaletteState& state);

}  // namespace wrenfold::palette
