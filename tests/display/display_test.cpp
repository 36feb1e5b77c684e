/*
 * Opens displays against a scripted server, which logs requests and answers as told, and against a
 * real Xvfb. The scripted one shows exactly what is sent and lets a reply fail or the connection
 * drop; the real one shows the pixels that result. Colours get the closest look: a pixel value is
 * either computed from the visual's masks or allocated by the server and then remembered.
 */
#include "display/display.hpp"

#include <gmock/gmock.h>

#include "support/displays.hpp"
#include "support/environment.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Kind = DisplayError::Kind;

TEST(Display, OpensWithThreeAtomsAndEndsInSilence) {
    ScriptedServer server;
    const ScopedEnv name("DISPLAY", server.display());
    {
        // The scope destroys the display before the server is joined and its log read.
        auto display = X11Display::open();
        ASSERT_TRUE(display);
        EXPECT_EQ(std::tuple(display->wm_delete_window, display->wm_protocols,
                             display->net_active_window),
                  std::tuple(301u, 302u, 303u));
        EXPECT_EQ(display->stats(), X11Stats{});

        X11Painter painter(*display, 1, 2, 3);
        // The text and the rectangle are still waiting when the display goes away, so neither may
        // appear in the log.
        painter.draw_text(0, 0, "buffered", BLACK);
        painter.fill_rect(0, 0, 1, 1, BLACK);
    }
    server.join();
    EXPECT_THAT(server.log.take(),
                ElementsAre(Sent(Op::InternAtom, 0, wire(16u, "WM_DELETE_WINDOW")),
                            Sent(Op::InternAtom, 0, wire(12u, "WM_PROTOCOLS")),
                            Sent(Op::InternAtom, 0, wire(18u, "_NET_ACTIVE_WINDOW"))));
}

TEST(Display, WorksOnTheScreenThatItsNameSelects) {
    const Xvfb server(16, "-screen 1 320x200x24");
    const ScopedEnv name("DISPLAY", server.display() + ".1");
    auto opened = X11Display::open();
    ASSERT_TRUE(opened);
    X11Display& display = *opened;
    EXPECT_EQ(display.screen_num(), 1u);
    // 320x200 is the size given to screen 1, which proves that the suffix .1 was followed.
    EXPECT_EQ(display.window_geometry(display.screen().root), (Rectangle{0, 0, 320, 200}));

    auto painter = paint_new_window(display);
    painter.draw_point(1, 0, RED);
    EXPECT_THAT(as_text(read_back(painter, {0, 0, 2, 1})), ElementsAre(".R"));
}

TEST(Display, OpenStopsAtTheFirstFailure) {
    // The first atom gets its reply, the second error 11, and the third is then never requested:
    // hence two entries in the log.
    ScriptedServer server({.on = {{Op::InternAtom, [](const Sent&, U16 sequence) {
                                       return sequence == 1 ? reply(sequence)
                                                            : x_error(sequence, 11);
                                   }}}});
    const ScopedEnv name("DISPLAY", server.display());
    const auto display = X11Display::open();
    EXPECT_EQ(display.error().kind(), Kind::Reply);
    EXPECT_THAT(display.error().message(), StartsWith("X11 error Alloc"));
    server.join();
    EXPECT_EQ(server.log.take().size(), 2u);

    const ScopedEnv unset("DISPLAY", std::nullopt);
    EXPECT_EQ(X11Display::open().error().kind(), Kind::Connect);
}

TEST(Display, EveryOperationCopesWithADeadConnection) {
    ScriptedDisplay x({.on = {{Op::GetKeyboardMapping, hangs_up()}}});
    // The server hangs up on this request, so the calls below start with a dead connection.
    EXPECT_EQ(x.display.keycode_to_keysym(9), 0u);

    const std::string_view fonts[] = {"fixed"};
    for (const auto& error :
         {x.display.create_window(0, 0, 1, 1, "", 0).error(), x.display.set_title(1, "").error(),
          x.display.set_size_hints(1, 1).error(), x.display.open_first_font(fonts).error(),
          x.display.put_image_rgba(1, 2, 0, 0, {}, 0, 0).error(),
          x.display.capture(1, 0, 0, 1, 1).error(), x.display.close_window(1).error(),
          x.display.activate_window(1).error()}) {
        EXPECT_EQ(error.kind(), Kind::Connection);
        EXPECT_EQ(error.message(), "The X11 server closed the connection");
    }
    EXPECT_FALSE(x.display.find_window("a"));
    EXPECT_FALSE(x.display.window_geometry(1));
    EXPECT_FALSE(x.display.probe_font("fixed"));
    EXPECT_THAT(x.display.list_fonts("*", 9), IsEmpty());
    EXPECT_FALSE(x.display.pooled_gc(1, 2, 3, 4, 5));

    // What could not be sent is counted and recorded all the same.
    x.painter.fill_rect(0, 0, 1, 1, RED);
    x.painter.present();
    EXPECT_EQ(x.display.stats().batch_flushes, 1u);
    // False means there is nothing to change: without a pooled GC the fill fell back to the
    // painter's own, whose recorded foreground is already red.
    EXPECT_FALSE(x.display.set_gc_foreground(x.GC, RED.packed()));
}

TEST(ColourMapping, ComputesPixelsOnlyForThree8BitChannels) {
    // Three contiguous masks of eight bits allow the computation: with red lowest, 12 34 56
    // becomes 0x563412. Ten-bit channels, a mask with a gap such as 0xF0F0000 (also eight bits)
    // and an empty mask go to the server.
    constexpr Pixel ALLOCATED = 77;
    const std::pair<ServerTraits, Pixel> cases[] = {
        {{}, 0x123456},
        {{.masks = {0xFF, 0xFF00, 0xFF0000}}, 0x563412},
        {{.masks = {0xFF000000, 0xFF0000, 0xFF00}}, 0x12345600},
        {{.visual_class = 5}, 0x123456},
        {{.visual_class = 3}, ALLOCATED},
        {{.visual_id = 0x99}, ALLOCATED},
        {{.masks = {0x3FF00000, 0xFFC00, 0x3FF}}, ALLOCATED},
        {{.masks = {0xF0F0000, 0xFF00, 0xFF}}, ALLOCATED},
        {{.masks = {0xFF0000, 0xFF00, 0}}, ALLOCATED},
    };
    for (const auto& [traits, pixel] : cases) {
        ScriptedDisplay x({.setup = setup_reply(traits),
                           .on = {{Op::AllocColor, replies(wire(Bytes(8), ALLOCATED))}}});
        EXPECT_EQ(x.display.pixel_for_rgb({0x12, 0x34, 0x56}), pixel);
        EXPECT_EQ(x.display.pixel_or_zero({0x12, 0x34, 0x56}), pixel);

        // The protocol takes 16 bits per channel, so 0x12 is repeated to 0x1212.
        const Sent alloc(Op::AllocColor, 0,
                         wire(ServerTraits::COLORMAP, U16{0x1212}, U16{0x3434}, U16{0x5656}));
        // At most one request for two lookups: the second is answered from memory.
        const std::uint64_t n = pixel == ALLOCATED;
        EXPECT_EQ(x.sent(), std::vector(n, alloc));
        EXPECT_EQ(x.display.stats(),
                  (X11Stats{.requests = n, .round_trips = n, .colour_allocs = n}));
    }
}

TEST(ColourMapping, ARefusedColourIsPixelZeroAndIsAskedForAgain) {
    ScriptedDisplay x(
        {.setup = setup_reply({.visual_class = 3}), .on = {{Op::AllocColor, refuses(11)}}});
    // Failures stay out of the colour cache, or one refusal would turn the colour into pixel 0 for
    // good.
    EXPECT_EQ(x.display.pixel_for_rgb(RED).error().kind(), Kind::Reply);
    EXPECT_EQ(x.display.pixel_or_zero(RED), 0u);
    EXPECT_THAT(ops(x.sent()), ElementsAre(Op::AllocColor, Op::AllocColor));
}

TEST(ColourMapping, DrawsWithAllocatedColoursOnShallowScreens) {
    for (const int depth : {16, 8}) {
        RealDisplay x(depth);
        x.painter.fill_rect(0, 0, 1, 1, RED);
        x.painter.fill_rect(1, 0, 1, 1, BLUE);
        x.painter.present();
        const Pixel red = x.display.pixel_or_zero(RED);
        const Pixel blue = x.display.pixel_or_zero(BLUE);
        // Drawing allocated both colours; the two lookups above found them in the cache.
        EXPECT_EQ(x.display.stats().colour_allocs, 2u);

        auto image = x.display.connection().ask(xclient::get_image(x.painter.window, {0, 0, 2, 1}));
        if (depth == 16) {
            // Five bits of red at the top, six of green, five of blue at the bottom.
            EXPECT_EQ(image->data, wire(U16{0xF800}, U16{0x001F}));
        } else {
            // The server picks the colormap entries here, so only the match with the image can be
            // checked.
            EXPECT_NE(red, blue);
            EXPECT_EQ(std::pair(Pixel{image->data[0]}, Pixel{image->data[1]}),
                      std::pair(red, blue));
        }
        EXPECT_EQ(x.display.capture(x.painter.window, 0, 0, 2, 1).error().message(),
                  "unsupported GetImage depth " + std::to_string(depth));
    }
}

}  // namespace
}  // namespace wrenfold::x11
