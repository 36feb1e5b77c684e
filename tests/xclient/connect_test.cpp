/*
 * Checks how display names are parsed, which route connect() takes and what its errors say. The
 * cases run against a port where nothing listens, a real Xvfb that wants a cookie, and scripted
 * servers with good and broken setups. outcome() turns each result into a string, so success and
 * failure are compared alike.
 */
#include "xclient/connect.hpp"

#include <gmock/gmock.h>

#include "support/environment.hpp"
#include "support/scripted_server.hpp"
#include "support/xvfb.hpp"
#include "xclient/display_name.hpp"

namespace wrenfold::xclient {
namespace {

using namespace test;
using testing::StartsWith;

std::string outcome(const Result<Connected>& result) {
    if (result) return "connected";
    EXPECT_EQ(result.error().kind, Error::Kind::Connect);
    return result.error().text;
}

TEST(DisplayName, ParsesEveryForm) {
    using enum DisplayName::Route;
    // Display 59535 is the highest one: added to the first TCP port, 6000, it gives 65535. That is
    // why 59536 is among the refused names below.
    const std::pair<std::string_view, DisplayName> cases[] = {
        {":0", {LocalThenTcp, "localhost", 0, 0}},
        {":0.1", {LocalThenTcp, "localhost", 0, 1}},
        {"unix:3", {Local, "localhost", 3, 0}},
        {"unix/:3", {Local, "localhost", 3, 0}},
        {"tcp/:3", {Tcp, "localhost", 3, 0}},
        {"host.example:10.2", {Tcp, "host.example", 10, 2}},
        {"tcp/host:0", {Tcp, "host", 0, 0}},
        {"10.0.0.7:59535", {Tcp, "10.0.0.7", 59535, 0}},
        {"[::1]:4.1", {Tcp, "::1", 4, 1}},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(parse_display_name(text), name) << text;

    for (const std::string text : {"", "host", ":", ":x", ":-1", ":0.", ":0.1.2", ":0 ", ":59536",
                                   "ftp/host:0", "[::1:0", "[]:0", "tcp/../x:0"}) {
        EXPECT_EQ(outcome(connect(text)), "Failed to parse value '" + text + "'");
    }
}

TEST(Connect, SaysWhatIsWrongWithTheEnvironment) {
    const ScopedEnv unset("DISPLAY", std::nullopt);
    EXPECT_EQ(outcome(connect()), "$DISPLAY variable not set and no value was provided explicitly");

    // The listener is a temporary, so its port is closed again at the end of this statement and a
    // connection to it is refused.
    const std::string nobody_listens = Listener().display();
    const ScopedEnv dead("DISPLAY", nobody_listens);
#ifdef _WIN32
    EXPECT_THAT(outcome(connect()), testing::EndsWith(" (os error 10061)"));
    EXPECT_EQ(outcome(connect("unix:0")), "Unix domain sockets are not supported on Windows");
#else
    EXPECT_EQ(outcome(connect()), "Connection refused (os error 111)");
    // The byte FF occurs in no valid UTF-8 text.
    const ScopedEnv garbled("DISPLAY", "\xFF:0");
    EXPECT_EQ(outcome(connect()), "The value of $DISPLAY is not valid unicode");
#endif
}

TEST(Connect, NeedsTheServersCookie) {
    const TempDir dir;
    // To xauth the dot means MIT-MAGIC-COOKIE-1, and the 32 hexadecimal digits make a key of 16
    // bytes.
    const auto authority = [&](const std::string& file, const std::string& display, char digit) {
        run("xauth -f " + dir.path(file) + " add " + display + " . " + std::string(32, digit));
        return dir.path(file);
    };
    // The server's number is not known before it starts, so its own file says :0, while the
    // entries for the client name the display that is reached.
    const Xvfb server(24, "-auth " + authority("server", ":0", 'a'));
    std::vector<std::string> hosts = {"", "localhost", "127.0.0.1", "tcp/localhost"};
    if (platform::HAS_LOCAL_SOCKETS) hosts.emplace_back("unix");

    const ScopedEnv right("XAUTHORITY", authority("right", server.display(), 'a'));
    for (const auto& host : hosts) {
        EXPECT_EQ(outcome(connect(host + server.display())), "connected") << host;
    }
    EXPECT_EQ(outcome(connect(server.display() + ".1")), "Invalid screen");

    // This hides the value set by right until the end of the scope, where the variables are
    // restored in reverse order.
    const ScopedEnv wrong("XAUTHORITY", authority("wrong", server.display(), 'b'));
    EXPECT_EQ(outcome(connect(server.display())),
              "X11 setup failed: 'Invalid MIT-MAGIC-COOKIE-1 key'");

    const ScopedEnv none("XAUTHORITY", dir.path("missing"));
    EXPECT_THAT(outcome(connect(server.display())),
                StartsWith("X11 setup failed: 'Authorization required"));
}

TEST(Connect, FallsBackToLoopbackTcpWithoutALocalSocket) {
    const ScriptedServer server;
    // Without its host the name is like :40000, which means a local socket first. The server
    // listens on TCP alone, so only the fallback reaches it.
    EXPECT_EQ(outcome(connect(server.display().substr(server.display().find(':')))), "connected");
}

TEST(Connect, ReportsEveryBadSetup) {
    const Bytes good = setup_reply();
    // Offsets count from the start of the reply: 8 bytes of header, 32 of fixed fields, 8 of
    // vendor name and 8 of pixmap format put the screen at 56.
    const auto patched = [&](std::size_t offset, U8 value) {
        Bytes bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    const auto refusal = [](U8 status, U8 reason_size, const Bytes& data) {
        return wire(status, reason_size, U16{11}, U16{0}, static_cast<U16>(data.size() / 4), data);
    };
    const std::string short_by = "Not enough data received to complete the handshake. Expected ";
    // A value of 255 in a high byte makes a count far larger than the data: at offset 25 the
    // vendor's length goes from 5 to 65285, at 99 the visuals from 1 to 65281. The reason size of
    // 2 must cut the dots off "no..", as they only fill up the unit of four bytes.
    const std::pair<Bytes, std::string> cases[] = {
        {refusal(0, 2, wire("no..")), "X11 setup failed: 'no'"},
        {refusal(0, 2, {104, 255, 0, 0}), "X11 setup failed: [104, 255] [message is not utf8]"},
        {refusal(2, 0, wire("who?!", Bytes(3))), "X11 authentication failed: 'who?!'"},
        {refusal(0, 200, wire("no..")), "Insufficient data was provided"},
        {refusal(3, 0, {}), "A value could not be parsed into an enumeration"},
        {{}, short_by + "8, received 0"},
        {Bytes(good.begin(), good.begin() + 50), short_by + "128, received 50"},
        {patched(25, 255), "Insufficient data was provided"},  // the vendor's length
        {patched(28, 2), "Insufficient data was provided"},    // the number of screens
        {patched(99, 255), "Insufficient data was provided"},  // the number of visuals
        {patched(28, 0), "Invalid screen"},
        {setup_reply({.id_mask = 0}), "XID mask was zero"},
        {setup_reply({.max_request_length = 1}),
         "A value conversion failed due to out of range data"},
        {setup_reply({.image_byte_order = 2}), "A value could not be parsed into an enumeration"},
    };
    for (const auto& [bytes, text] : cases) {
        // The server hangs up after the setup, so a client that expects more bytes meets the end
        // of the stream instead of waiting for them.
        const ScriptedServer server({.setup = {bytes, true}});
        EXPECT_EQ(outcome(connect(server.display())), text);
    }
}

}  // namespace
}  // namespace wrenfold::xclient
