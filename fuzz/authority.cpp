/*
 * Searches the input for a cookie under an empty, a 4-byte and a 16-byte address, and demands a
 * setup request padded to four bytes.
 */
#include "xclient/authority.hpp"

#include "xclient/setup.hpp"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const Bytes& address : {Bytes{}, Bytes{127, 0, 0, 1}, Bytes(16, 0x20)}) {
        const auto cookie = xclient::find_cookie({data, size}, {address, "wren", 0});
        if (xclient::encode_setup_request(cookie).size() % 4 != 0) fatal("an unpadded greeting");
    }
    return 0;
}
