#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wrenfold::palette {

/// The whole program. Takes the command line, the program's name included, and gives the exit
/// code: 0 after a normal quit or a passed self-test, else 1.
std::uint8_t palette_main(std::span<const std::string> arguments);

}  // namespace wrenfold::palette
