#pragma once

#include <expected>
#include <string>

namespace wrenfold::platform {

/// A failure reported by the operating system.
struct OsError {
    int code;                 ///< An `errno` value on POSIX, a Win32 or Winsock code on Windows.
    std::string description;  ///< The system's own words for it.

    /// The error that the calling thread's last failed system call left.
    static OsError last();
    static OsError from_code(int code);

    /// As in "No such file or directory (os error 2)".
    std::string message() const;
};

template <class T>
using OsResult = std::expected<T, OsError>;

}  // namespace wrenfold::platform
