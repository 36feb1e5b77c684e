/*
 * Checks which cookie of an authority file goes to which server: first with find_cookie() on files
 * built in memory, then with load_cookie() and the environment, and last in the greeting that a
 * scripted server receives. An entry that should win carries the default secret of entry().
 */
#include "xclient/authority.hpp"

#include <gtest/gtest.h>

#include "support/environment.hpp"
#include "support/scripted_server.hpp"
#include "support/temp_dir.hpp"

namespace wrenfold::xclient {
namespace {

using namespace test;

// The file format is big-endian while wire() writes little-endian, so the numbers are swapped
// first: a size of 4 becomes 0x0400 and is written as 00 04.
Bytes entry(U16 family, const Bytes& address, std::string_view number,
            std::string_view protocol = COOKIE_PROTOCOL, std::string_view secret = "secret") {
    const auto size = [](const auto& field) {
        return std::byteswap(static_cast<U16>(field.size()));
    };
    return wire(std::byteswap(family), size(address), address, size(number), number, size(protocol),
                protocol, size(secret), secret);
}

TEST(Authority, MatchesEntriesByAddressAndDisplay) {
    const Bytes local_socket;
    const Bytes loopback = {127, 0, 0, 1};
    const Bytes loopback6 = wire(Bytes(15), U8{1});
    const Bytes remote = {10, 0, 0, 7};
    // Ten zero bytes and two of FF before an IPv4 address make its IPv6 form, which must match an
    // entry of the IPv4 family.
    const Bytes mapped = wire(Bytes(10), U16{0xFFFF}, remote);
    const Bytes remote6(16, 0x20);
    // Family 256 gives a host by its name, 65535 fits every host, 0 is IPv4 and 6 is IPv6. The
    // lookups below are all made on host wren for display 10, so this entry fits a local socket or
    // a loopback peer but no remote one.
    const Bytes ours = entry(256, wire("wren"), "10");
    const struct {
        const char* what;
        Bytes file;
        Bytes peer;
        bool found;
    } cases[] = {
        {"local socket", ours, local_socket, true},
        {"ssh forwarding", ours, loopback, true},
        {"ssh forwarding over IPv6", ours, loopback6, true},
        {"our cookie must not go to another host", ours, remote, false},
        {"another host's local entry", entry(256, wire("finch"), "10"), loopback, false},
        {"another display", entry(256, wire("wren"), "1"), loopback, false},
        {"every display", entry(256, wire("wren"), ""), loopback, true},
        {"every host", entry(65535, {}, "10"), remote, true},
        {"IPv4", entry(0, remote, "10"), remote, true},
        {"another IPv4 host", entry(0, {10, 0, 0, 8}, "10"), remote, false},
        {"IPv4 through IPv6", entry(0, remote, "10"), mapped, true},
        {"IPv6", entry(6, remote6, "10"), remote6, true},
        {"another IPv6 host", entry(6, Bytes(16, 0x21), "10"), remote6, false},
        {"another protocol", entry(65535, {}, "", "XDM-AUTHORIZATION-1"), remote, false},
        {"the first wins", wire(ours, entry(65535, {}, "", COOKIE_PROTOCOL, "x")), loopback, true},
        {"cut short", Bytes(ours.begin(), ours.end() - 1), loopback, false},
    };
    for (const auto& [what, file, peer, found] : cases) {
        EXPECT_EQ(find_cookie(file, {peer, "wren", 10}),
                  found ? std::optional(wire("secret")) : std::nullopt)
            << what;
    }
}

TEST(Authority, ComesFromXauthorityOrElseFromHome) {
    const TempDir home;
    home.write(".Xauthority", text_of(entry(65535, {}, "")));
    const ScopedEnv home_variable("HOME", home.path());
    const ScopedEnv unset("XAUTHORITY", std::nullopt);
    EXPECT_EQ(load_cookie({}), wire("secret"));

    // A missing file named by XAUTHORITY gives no cookie, although the one under HOME is still
    // there and would match.
    const ScopedEnv missing("XAUTHORITY", home.path("missing"));
    EXPECT_EQ(load_cookie({}), std::nullopt);
}

TEST(Authority, IsSearchedForThePeerAndTheDisplayThatWereReached) {
    ScriptedServer server;
    const std::string number = server.display().substr(server.display().find(':') + 1);
    // The two wrong entries come first and differ from the server in one point each, the address
    // or the display number, so a search that ignored either would send the wrong secret.
    const Bytes file = wire(entry(0, {127, 0, 0, 2}, number, COOKIE_PROTOCOL, "another host's"),
                            entry(0, {127, 0, 0, 1}, "0", COOKIE_PROTOCOL, "another display's"),
                            entry(0, {127, 0, 0, 1}, number));
    const TempDir dir;
    const ScopedEnv path("XAUTHORITY", dir.write("authority", text_of(file)));
    // The returned connection is a temporary that closes at the end of this statement. That ends
    // the server's thread, so join() returns and the cookie may be read.
    connect_to(server.display());
    server.join();
    EXPECT_EQ(server.log.cookie(), wire("secret"));
}

}  // namespace
}  // namespace wrenfold::xclient
