#pragma once

#include <string_view>

namespace wrenfold::platform {

/// Write the bytes as they are, at once; a line feed stays one byte on Windows too.
/// A failure to write is not reported, but a closed pipe raises SIGPIPE as usual.
void print_out(std::string_view text);
void print_err(std::string_view text);

}  // namespace wrenfold::platform
