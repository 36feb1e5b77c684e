/*
 * Gives a test its own folder under /tmp with simple file access, where a failed write is fatal
 * but a failed read just gives no value.
 */
#include "support/temp_dir.hpp"

#include <filesystem>
#include <random>

#include "base/fatal.hpp"
#include "platform/files.hpp"

namespace wrenfold::test {

TempDir::TempDir() {
    std::random_device random;
    // create_directory() gives false when the name is taken, and another number is drawn; other
    // failures throw.
    do {
        path_ = "/tmp/wrenfold-test-" + std::to_string(random());
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error code, a failed removal is ignored instead of thrown out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view content) const {
    const auto written = platform::write_file(path(name), bytes_of(content));
    if (!written) fatal(path(name) + ": " + written.error().message());
    return path(name);
}

std::optional<std::string> TempDir::read(std::string_view name) const {
    const auto content = platform::read_file(path(name));
    if (!content) return std::nullopt;
    return std::string(text_of(*content));
}

}  // namespace wrenfold::test
