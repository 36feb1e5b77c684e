#pragma once

#include <string_view>

namespace wrenfold::platform {

/// Write UTF-8 text at once. A Windows console gets it as wide text; all else gets the bytes as
/// they are, so a line feed stays one byte on Windows too. A failure to write is not reported, but
/// a closed pipe raises SIGPIPE as usual.
void print_out(std::string_view text);
void print_err(std::string_view text);

}  // namespace wrenfold::platform
