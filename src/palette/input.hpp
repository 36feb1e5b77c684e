#pragma once

#include "palette/state.hpp"
#include "xclient/events.hpp"

namespace wrenfold::palette {

/// What an event leaves for the event loop to do.
enum class Reaction { None, Repaint, Quit };

/// Changes the state as the event asks.
Reaction handle_event(PaletteState& state, const xclient::Event& event);

}  // namespace wrenfold::palette
