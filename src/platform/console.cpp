#include "platform/console.hpp"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/windows/wide.hpp"
#endif

namespace wrenfold::platform {
namespace {

void print(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    // A console would read bytes in its own code page. On anything else this call fails.
    auto* const handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    const std::wstring wide = widen(text);
    DWORD written = 0;
    if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
        return;
    }
    _setmode(_fileno(stream), _O_BINARY);
#endif
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

void print_out(std::string_view text) {
    print(stdout, text);
}

void print_err(std::string_view text) {
    print(stderr, text);
}

}  // namespace wrenfold::platform
