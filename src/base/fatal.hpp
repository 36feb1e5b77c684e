#pragma once

#include <string_view>

namespace wrenfold {

/// Stops the program over a broken invariant, with the message on standard error.
/// For programming errors only: whatever input can cause is reported as a value.
[[noreturn]] void fatal(std::string_view message);

}  // namespace wrenfold
