// The input is all that a server says before it hangs up. Its first byte chooses what the client
// does, and whether a sound handshake comes first, so that the fuzzer reaches every reply quickly.

#include <sys/socket.h>

#include <tuple>

#include "render/accel_x11.hpp"
#include "render/box.hpp"
#include "support/wire.hpp"

using namespace wrenfold;

namespace {

constexpr x11::WindowId WINDOW = 7;

void inspect(const x11::Result<x11::RgbImage>& image) {
    if (!image) return;
    image->background_stats();
    image->count_changed_pixels(*image);
}

using Painter = x11::X11Painter;

constexpr void (*OPERATIONS[])(Painter&) = {
    [](Painter& p) { p.draw_text(0, 0, "text", {1, 2, 3}); },
    [](Painter& p) { p.draw_points(std::vector<x11::Point>(5000), {}); },
    [](Painter& p) { p.select_font(13, false); },
    [](Painter& p) { p.text_width("text"); },
    [](Painter& p) { p.display.list_fonts("*", 9); },
    [](Painter& p) { p.display.probe_font("fixed"); },
    [](Painter& p) { p.display.keycode_to_keysym(9); },
    [](Painter& p) { p.display.find_window("title"); },
    [](Painter& p) { p.display.window_geometry(WINDOW); },
    [](Painter& p) { inspect(p.display.capture(WINDOW, 0, 0, 3, 3)); },
    [](Painter& p) { accel_x11::draw_sprite(p, 0, 0, rounded::render_box({}), 1, {}); },
    [](Painter& p) {
        for (int i = 0; i < 9; ++i) std::ignore = p.display.create_window(0, 0, 1, 1, "", 0);
    },
};

/// The setup of a server with few ids and short requests, and the replies for the three atoms.
Bytes sound_handshake(bool true_colour) {
    const test::ServerTraits traits{.id_mask = 7,
                                    .max_request_length = 4096,
                                    .visual_class = true_colour ? test::U8{4} : test::U8{3}};
    return test::wire(test::setup_reply(traits), test::reply(1), test::reply(2), test::reply(3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input({data, size});
    const std::uint8_t choice = input.u8();
    const Bytes stream =
        test::wire((choice & 0x80) != 0 ? Bytes{} : sound_handshake((choice & 0x40) != 0),
                   input.bytes(input.remaining()));

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) fatal("no socket pair");
    const platform::Socket server(ends[0]);
    if (server.write(stream) != stream.size()) fatal("the input does not fit the socket's buffer");
    ::shutdown(ends[0], SHUT_WR);

    auto connected = xclient::handshake(platform::Socket(ends[1]), std::nullopt, 0);
    if (!connected) return 0;
    auto display = x11::X11Display::open(std::move(*connected));
    if (!display) return 0;

    Painter painter(*display, WINDOW, 8, 9);
    OPERATIONS[(choice & 0x3Fu) % std::size(OPERATIONS)](painter);
    painter.present();
    while (display->connection().poll_event()) {
    }
    return 0;
}
