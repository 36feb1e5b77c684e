/*
 * Turns Windows error codes into an OsError that carries the system's message as UTF-8.
 */
#include "platform/os_error.hpp"

#include <windows.h>

#include <array>

#include "platform/windows/wide.hpp"

namespace wrenfold::platform {

OsError OsError::last() {
    return from_code(static_cast<int>(GetLastError()));
}

OsError OsError::from_code(int code) {
    std::array<wchar_t, 1024> buffer{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(code), 0, buffer.data(), buffer.size(), nullptr);
    std::string description = narrow({buffer.data(), length});
    // For an empty text find_last_not_of gives npos; npos + 1 is 0, so the erase is harmless and
    // the fallback below applies.
    description.erase(description.find_last_not_of(" \r\n") + 1);
    return {code, description.empty() ? "Unknown error" : description};
}

}  // namespace wrenfold::platform
