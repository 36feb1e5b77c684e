#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.hpp"
#include "platform/os_error.hpp"

/// Whole-file operations. Paths are UTF-8, and contents are bytes with no line-end translation.
namespace wrenfold::platform {

/// What to do when the last component of a path is a symbolic link.
enum class Links {
    Follow,
    Refuse,  ///< For a fixed name in a folder that other users can write. POSIX only.
};

/// A time counted from 1970-01-01 00:00:00 UTC.
struct FileTime {
    std::int64_t seconds;       ///< Negative before 1970.
    std::uint32_t nanoseconds;  ///< Added to the seconds; below one second.
};

OsResult<Bytes> read_file(const std::string& path);

/// Creates the file, or truncates it in place, and writes the content.
OsResult<void> write_file(const std::string& path, ByteSpan content, Links links = Links::Follow);

OsResult<FileTime> modification_time(const std::string& path);

/// Puts the system's separator between the two, unless `directory` is empty or ends with one.
std::string join_path(std::string_view directory, std::string_view name);

}  // namespace wrenfold::platform
