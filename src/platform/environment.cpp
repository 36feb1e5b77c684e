#include "platform/environment.hpp"

#include "base/utf8.hpp"

namespace wrenfold::platform {

std::optional<std::string> env_text(std::string_view name) {
    auto value = env_bytes(name);
    if (value && !utf8::is_valid(*value)) return std::nullopt;
    return value;
}

}  // namespace wrenfold::platform
