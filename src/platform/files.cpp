#include "platform/files.hpp"

namespace wrenfold::platform {
namespace {

/// The characters that separate the components of a path, the preferred one first.
#ifdef _WIN32
constexpr std::string_view SEPARATORS = "\\/";
#else
constexpr std::string_view SEPARATORS = "/";
#endif

}  // namespace

std::string join_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && !SEPARATORS.contains(path.back())) path += SEPARATORS.front();
    return path.append(name);
}

}  // namespace wrenfold::platform
