#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.hpp"
#include "platform/os_error.hpp"

/// Whole-file operations. Paths are UTF-8, and contents are bytes with no line-end translation.
namespace wrenfold::platform {

/// What a path may name.
enum class Accept {
    Anything,
    /// For a fixed name in a folder that other users can write: a symbolic link, a pipe or a device
    /// fails at once. POSIX only.
    RegularFile,
};

/// A time counted from 1970-01-01 00:00:00 UTC.
struct FileTime {
    std::int64_t seconds;       ///< Negative before 1970.
    std::uint32_t nanoseconds;  ///< Added to the seconds; below one second.
};

OsResult<Bytes> read_file(const std::string& path, Accept accept = Accept::Anything);

/// Creates the file, or truncates it in place, and writes the content.
OsResult<void> write_file(const std::string& path, ByteSpan content,
                          Accept accept = Accept::Anything);

OsResult<FileTime> modification_time(const std::string& path);

/// Puts the system's separator between the two, unless `directory` is empty or ends with one.
std::string join_path(std::string_view directory, std::string_view name);

}  // namespace wrenfold::platform
