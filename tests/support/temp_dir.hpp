#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfold::test {

/// A new folder that is removed with its contents at the end of the scope. Its path means the same
/// to a test under Wine and to the host's programs.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ + "/" + std::string(name); }

    /// Makes a file in the folder, and gives its path.
    std::string write(std::string_view name, std::string_view content) const;
    /// The content of a file in the folder; empty when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace wrenfold::test
