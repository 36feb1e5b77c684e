/*
 * Parses the input as a display name, and demands that an accepted one has a host and a port not
 * below its number.
 */
#include "xclient/display_name.hpp"

#include "base/bytes.hpp"
#include "base/fatal.hpp"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto name = xclient::parse_display_name(text_of({data, size}));
    if (name && (name->host.empty() || name->tcp_port() < name->number)) {
        fatal("a name that leads nowhere");
    }
    return 0;
}
