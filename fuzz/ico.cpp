/*
 * Decodes the input as an icon, and demands four bytes per pixel of any icon accepted.
 */
#include "palette/ico.hpp"

#include "base/fatal.hpp"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto icon = ico::decode_ico({data, size});
    if (icon && icon->rgba.size() != 4 * icon->width * icon->height) fatal("a malformed icon");
    return 0;
}
