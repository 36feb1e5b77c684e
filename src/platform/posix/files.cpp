#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/posix/uninterrupted.hpp"

namespace wrenfold::platform {
namespace {

bool is_regular(int descriptor) {
    struct stat status{};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// One that fails to open leaves the reason in `errno`.
struct File {
    File(const std::string& path, int flags, Accept accept) {
        // The type is checked after opening, when nobody can swap the file any more. Without
        // O_NONBLOCK, opening a pipe would wait for its other end.
        const bool only_regular = accept == Accept::RegularFile;
        if (only_regular) flags |= O_NOFOLLOW | O_NONBLOCK;
        descriptor = uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); });
        if (only_regular && is_open() && !is_regular(descriptor)) {
            ::close(std::exchange(descriptor, -1));
            errno = ENXIO;  // As the system says of a pipe that nobody reads.
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (is_open()) ::close(descriptor);
    }

    bool is_open() const { return descriptor >= 0; }

    int descriptor;
};

}  // namespace

OsResult<Bytes> read_file(const std::string& path, Accept accept) {
    const File file(path, O_RDONLY, accept);
    if (!file.is_open()) return std::unexpected(OsError::last());
    Bytes content;
    std::array<std::uint8_t, 4096> chunk;
    for (;;) {
        const ssize_t count =
            uninterrupted([&] { return ::read(file.descriptor, chunk.data(), chunk.size()); });
        if (count < 0) return std::unexpected(OsError::last());
        if (count == 0) return content;
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
}

OsResult<void> write_file(const std::string& path, ByteSpan content, Accept accept) {
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC, accept);
    if (!file.is_open()) return std::unexpected(OsError::last());
    while (!content.empty()) {
        const ssize_t count =
            uninterrupted([&] { return ::write(file.descriptor, content.data(), content.size()); });
        if (count < 0) return std::unexpected(OsError::last());
        content = content.subspan(static_cast<std::size_t>(count));
    }
    return {};
}

OsResult<FileTime> modification_time(const std::string& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) return std::unexpected(OsError::last());
    return FileTime{status.st_mtim.tv_sec, static_cast<std::uint32_t>(status.st_mtim.tv_nsec)};
}

}  // namespace wrenfold::platform
