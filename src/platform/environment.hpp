#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the process is given when it starts. Texts are UTF-8 on both systems, unless what the
/// system holds is not valid Unicode: then they are ill-formed.
namespace wrenfold::platform {

/// The value of an environment variable, whatever its bytes. An empty value is still a value.
std::optional<std::string> env_bytes(std::string_view name);

/// The same, but a value that is not valid Unicode counts as none.
std::optional<std::string> env_text(std::string_view name);

/// The command line, with the program's name first. Pass on what `main` received.
std::vector<std::string> arguments(int argc, char** argv);

}  // namespace wrenfold::platform
