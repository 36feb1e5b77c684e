#include "platform/files.hpp"

#include <windows.h>

#include <algorithm>
#include <array>

#include "platform/windows/wide.hpp"

namespace wrenfold::platform {
namespace {

/// Shares everything, as POSIX does: other programs watch the files that we write.
struct File {
    File(const std::string& path, DWORD access, DWORD disposition, DWORD flags = 0)
        : handle(CreateFileW(widen(path).c_str(), access,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             disposition, flags, nullptr)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (is_open()) CloseHandle(handle);
    }

    bool is_open() const { return handle != INVALID_HANDLE_VALUE; }

    HANDLE handle;
};

}  // namespace

OsResult<Bytes> read_file(const std::string& path, Accept /*accept*/) {
    const File file(path, GENERIC_READ, OPEN_EXISTING);
    if (!file.is_open()) return std::unexpected(OsError::last());
    Bytes content;
    std::array<std::uint8_t, 4096> chunk;
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.handle, chunk.data(), chunk.size(), &count, nullptr)) {
            return std::unexpected(OsError::last());
        }
        if (count == 0) return content;
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
}

OsResult<void> write_file(const std::string& path, ByteSpan content, Accept /*accept*/) {
    const File file(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file.is_open()) return std::unexpected(OsError::last());
    while (!content.empty()) {
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(content.size(), MAXDWORD));
        DWORD count = 0;
        if (!WriteFile(file.handle, content.data(), wanted, &count, nullptr)) {
            return std::unexpected(OsError::last());
        }
        content = content.subspan(count);
    }
    return {};
}

OsResult<FileTime> modification_time(const std::string& path) {
    // Windows counts in ticks of 100 ns from the year 1601.
    constexpr std::uint64_t TICKS_PER_SECOND = 10'000'000;
    constexpr std::int64_t SECONDS_BEFORE_1970 = 11'644'473'600;

    const File file(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    FILETIME written{};
    if (!file.is_open() || !GetFileTime(file.handle, nullptr, nullptr, &written)) {
        return std::unexpected(OsError::last());
    }
    const auto ticks = std::bit_cast<std::uint64_t>(written);
    return FileTime{static_cast<std::int64_t>(ticks / TICKS_PER_SECOND) - SECONDS_BEFORE_1970,
                    static_cast<std::uint32_t>(ticks % TICKS_PER_SECOND * 100)};
}

}  // namespace wrenfold::platform
