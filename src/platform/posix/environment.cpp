#include "platform/environment.hpp"

#include <cstdlib>

namespace wrenfold::platform {

std::optional<std::string> env_bytes(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return value;
}

std::vector<std::string> arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

}  // namespace wrenfold::platform
