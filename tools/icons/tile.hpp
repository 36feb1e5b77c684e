#pragma once

#include "base/bytes.hpp"
#include "display/colour.hpp"
#include "pictogram.hpp"

namespace wrenfold::icons {

/// Whether a tile of this colour needs dark ink.
bool is_light(x11::Colour colour);

/// An ICO file that shows the pictogram on an opaque tile. The palette drops alpha, so the tile
/// is square; its darker edge sets it off from the selection band, even in the band's own blue.
Bytes tile_icon(const Pictogram& pictogram, x11::Colour colour, x11::Colour accent);

}  // namespace wrenfold::icons
