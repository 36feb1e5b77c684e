#include "platform/console.hpp"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace wrenfold::platform {
namespace {

void print(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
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
