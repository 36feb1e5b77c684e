#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "palette/files.hpp"
#include "palette/state.hpp"

namespace wrenfold::palette {

/// Selects every widget in turn and reads the selection file back, with a line for each and a
/// summary on standard output. Gives 0 if all passed, else 1.
std::uint8_t run_selftest(PaletteState& state);

/// What the report says was read: `None`, or `Some(("name", 7))` with the name escaped.
std::string debug_form(const std::optional<files::SelectionRecord>& record);

}  // namespace wrenfold::palette
