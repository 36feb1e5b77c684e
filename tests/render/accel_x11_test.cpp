/*
 * Checks that sprites are drawn through the server's RENDER extension where possible and declined
 * cleanly where not. Some tests compare pixels on a real server, some count requests through a
 * relay, and others run against a scripted server that can refuse a chosen request. The first draw
 * finds the formats and uploads the sprite under its key; later draws with that key need only a
 * composite. A draw returns false when this path did not draw the sprite.
 */
#include "render/accel_x11.hpp"

#include <gmock/gmock.h>

#include "display/surface.hpp"
#include "render/blend.hpp"
#include "render/box.hpp"
#include "render/premultiply.hpp"
#include "support/displays.hpp"
#include "support/environment.hpp"
#include "support/relay.hpp"

namespace wrenfold::accel_x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rgb MATTE{20, 60, 110};
// Minor opcodes of RENDER, found in a request's `detail`. The major opcode is assigned by the
// server.
constexpr U8 CREATE_PICTURE = 4;
constexpr U8 FREE_PICTURE = 7;
constexpr U8 COMPOSITE = 8;

/// One translucent pixel.
Sprite dot() {
    Sprite sprite = Sprite::unwritten(1, 1, 0);
    // With a black matte nothing is subtracted, so this becomes the premultiplied pixel
    // 0x80402010.
    sprite.pixels[0] = 0x402010;
    sprite.coverage[0] = 0x80;
    return sprite;
}

// The override makes the mode independent of the environment, and the destructor drops it again so
// that it does not leak into later tests on this thread.
class SpritePath : public testing::Test {
protected:
    SpritePath() { accel::set_accel_mode_override(3); }
    ~SpritePath() override { accel::set_accel_mode_override(-1); }

    static bool draw(x11::X11Painter& painter, std::uint64_t key = 1) {
        return draw_sprite(painter, 3, 4, dot(), key, {});
    }

    static bool disabled() { return accel_state_slot().read()->xrender_disabled; }
};

TEST_F(SpritePath, GivesWhatOurOwnBlendGives) {
    Sprite sprite = rounded::render_box({60,
                                         30,
                                         9,
                                         {250, 200, 0},
                                         {0, 90, 250},
                                         rounded::Border{{255, 255, 255}, 1},
                                         std::nullopt,
                                         MATTE,
                                         0,
                                         3,
                                         8,
                                         0.6f,
                                         {}});
    // The first draw must not blend this corner twice.
    sprite.pixels[0] = 0x808080;
    // Half coverage makes a second blend visible, which a clear or opaque pixel would not.
    sprite.coverage[0] = 128;

    RealDisplay x;
    x11::X11Surface surface(x.painter);
    surface.colour = 0x20A0F0;
    surface.fill_rect(0, 0, 100, 100);
    const auto blits = accel::accel_stats().xrender_blits;
    ASSERT_TRUE(surface.draw_sprite_accel(5, 7, sprite, 1, MATTE));
    EXPECT_EQ(accel::accel_stats().xrender_blits, blits + 1);

    // The same background is blended by our own code, to be compared with what the server made of
    // it.
    std::vector expected(sprite.pixels.size(), surface.colour);
    accel::blend_over_xrgb(expected, accel::premultiply_sprite(sprite, MATTE));
    const auto shown = read_back(x.painter, {5, 7, U16(sprite.width), U16(sprite.height)});
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto a = shown.pixel(i);
        const auto b = x11::Colour::unpack(expected[i]);
        // The server may round differently, so each channel may be off by one.
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
            << i;
    }
    EXPECT_THAT(x_errors(x.display), IsEmpty());
}

TEST_F(SpritePath, DrawsIntoEachWindowAndAcrossItsEdges) {
    Sprite sprite = Sprite::unwritten(3, 2, 0);
    sprite.pixels = {0, 0, 0, 0, 0xFF0000, 0x0000FF};
    std::ranges::fill(sprite.coverage, 255);

    RealDisplay x;
    auto second = paint_new_window(x.display, 10, 10);  // It covers a corner of the first.
    ASSERT_TRUE(draw_sprite(x.painter, 20, 30, sprite, 1, {}));
    // Same key, other window: the upload can serve again, but the target must change. From (-1,
    // -1) only the lower right pixels, red and blue, fall inside.
    ASSERT_TRUE(draw_sprite(second, -1, -1, sprite, 1, {}));
    EXPECT_THAT(as_text(read_back(x.painter, {20, 30, 4, 2})), ElementsAre("###.", "#RB."));
    EXPECT_THAT(as_text(read_back(second, {0, 0, 3, 2})), ElementsAre("RB.", "..."));
}

TEST_F(SpritePath, UploadsEachKeyOnceAndPurgesAtThe257th) {
    const Xvfb server;
    Relay relay(server);
    auto display = open_display(relay.display());
    auto painter = paint_new_window(display);
    // Gives the requests since the last call, so each check below sees only its own draw.
    const auto sent = [&] { return requests_sent(display.connection(), relay.log); };
    // Hashed keys use all 64 bits; these differ in the upper half alone.
    constexpr std::uint64_t STEP = 1uLL << 32;
    for (std::uint64_t n = 1; n <= 256; ++n) ASSERT_TRUE(draw(painter, n * STEP));
    // The last request of a draw is the composite, which reveals the major opcode this server gave
    // RENDER.
    const Op render = sent().back().op;

    ASSERT_TRUE(draw(painter, STEP));
    EXPECT_THAT(sent(), ElementsAre(testing::FieldsAre(render, COMPOSITE, testing::_)));

    // One pixel cannot fill a width of 2. The sprite has to be turned down before its new key
    // purges the full cache.
    Sprite too_few = dot();
    too_few.width = 2;
    EXPECT_FALSE(draw_sprite(painter, 0, 0, too_few, 257, {}));
    EXPECT_THAT(ops(sent()), ElementsAre(Op::GetGeometry)) << "only the other path's probe";

    ASSERT_TRUE(draw(painter, 257));
    const auto requests = sent();
    // The purge frees the pixmap and picture of all 256 sprites and leaves the new one as the sole
    // entry. The window's own picture is not among those freed.
    EXPECT_EQ(std::ranges::count(requests, Op::FreePixmap, &Sent::op), 256);
    EXPECT_EQ(std::ranges::count(requests, FREE_PICTURE, &Sent::detail), 256);
    EXPECT_EQ(accel_state_slot().read()->image_cache.entries.size(), 1u);
    EXPECT_THAT(x_errors(display), IsEmpty());
}

TEST_F(SpritePath, StartsAfreshOnANewDisplayAtTheSameAddress) {
    std::optional<RealDisplay> x;
    for (int round = 0; round < 2; ++round) {
        // `emplace` destroys the old display and builds the next in the same storage. Ids
        // remembered for the old connection mean nothing on the new one, so an equal address must
        // not count as the same display.
        ASSERT_TRUE(draw(x.emplace().painter));
        EXPECT_THAT(as_text(read_back(x->painter, {2, 4, 3, 1})), ElementsAre(".?."));
        EXPECT_THAT(x_errors(x->display), IsEmpty());
    }
}

TEST_F(SpritePath, DeclinesOnAServerWithoutRenderOrOfAnotherDepth) {
    const Xvfb without_render(24, "-extension RENDER");
    auto display = open_display(without_render.display());
    auto painter = paint_new_window(display);
    // The window spans 0 to 99 both ways, so these two miss it by one pixel and (99, 99) is its
    // last.
    EXPECT_FALSE(draw_sprite(painter, 100, 99, dot(), 1, {}));
    EXPECT_FALSE(draw_sprite(painter, 99, 100, dot(), 1, {}));
    EXPECT_TRUE(disabled());
    EXPECT_FALSE(accel_state_slot().read()->shm_eligible) << "both lie just outside the window";
    EXPECT_FALSE(draw_sprite(painter, 99, 99, dot(), 1, {}));
    EXPECT_TRUE(accel_state_slot().read()->shm_eligible);
    // The painter must remain usable after the declined draws.
    painter.draw_point(0, 0, RED);
    EXPECT_THAT(as_text(read_back(painter, {0, 0, 1, 1})), ElementsAre("R"));

    RealDisplay shallow(16);
    EXPECT_FALSE(draw(shallow.painter));
    // The wrong depth declines the draw without marking RENDER as disabled.
    EXPECT_FALSE(disabled());
}

TEST_F(SpritePath, DeclinesWithoutARequestWhatItCannotOrMayNotDraw) {
    // The environment switch below is read once per process, so it needs a fresh one.
    in_fresh_process([] {
        ScriptedDisplay x;
        // The painter holds this fill back. It shows whether a declined draw flushes the painter:
        // those up to the first check do not, so nothing at all is sent.
        x.painter.fill_rect(0, 0, 1, 1, RED);
        Sprite mismatched = dot();
        mismatched.coverage.push_back(0);
        EXPECT_FALSE(draw_sprite(x.painter, 0, 0, mismatched, 1, {}));
        EXPECT_FALSE(draw_sprite(x.painter, 0, 0, {}, 1, {}));
        // Positions travel as signed and sizes as unsigned 16-bit numbers; each of these values is
        // the first that does not fit.
        EXPECT_FALSE(draw_sprite(x.painter, 32768, 0, dot(), 1, {}));
        EXPECT_FALSE(draw_sprite(x.painter, 0, -32769, dot(), 1, {}));
        EXPECT_FALSE(draw_sprite(x.painter, 0, 0, Sprite::unwritten(65536, 1, 0), 1, {}));
        accel::set_accel_mode_override(0);
        EXPECT_FALSE(draw(x.painter));
        EXPECT_THAT(x.sent(), IsEmpty());

        const ScopedEnv off("WRENFOLD_XRENDER", "0");
        for (const int mode : {1, 5}) {
            accel::set_accel_mode_override(mode);
            EXPECT_FALSE(draw(x.painter));
        }
        // With RENDER switched off by the environment, the held-back fill goes out but no request
        // of the extension does.
        EXPECT_THAT(ops(x.sent()), ElementsAre(Op::CreateGc, Op::PolyFillRectangle));
        EXPECT_FALSE(disabled());
    });
}

/// A server with RENDER that has an opaque format 71 and a format 72 of this depth, and refuses one
/// of the extension's requests. Its screen has these pairs of a visual and a format at depth 24.
Script render_script(U8 byte_order, U8 argb_depth = 32, U8 refused = 255,
                     const Bytes& visuals = {}) {
    const auto format = [](U32 id, U8 depth, U16 alpha_mask) {
        return wire(id, U8{1}, depth, U16{0}, U16{16}, U16{255}, U16{8}, U16{255}, U16{0}, U16{255},
                    U16{24}, alpha_mask, 0u);
    };
    // Each pair of a visual and a format is two 32-bit numbers, hence the division by 8.
    const Bytes screen =
        wire(1u, 0u, U8{24}, U8{0}, static_cast<U16>(visuals.size() / 8), 0u, visuals);
    const Bytes formats =
        wire(2u, 1u, Bytes(16), format(71, 24, 0), format(72, argb_depth, 255), screen);
    return {.setup = setup_reply({.image_byte_order = byte_order}),
            .on = {{Op::QueryExtension, replies(wire(U8{1}, std::to_underlying(Op::Extension)))},
                   {Op::Extension, [=](const Sent& request, U16 sequence) {
                        // The default of 255 matches none of the requests these tests send, so
                        // nothing is refused. Requests 0 and 1 get the same reply bytes, and the
                        // others have no reply.
                        if (request.detail == refused) return x_error(sequence, 8);
                        return request.detail <= 1 ? reply(sequence, formats) : Bytes();
                    }}}};
}

TEST_F(SpritePath, TheFirstDrawSetsEverythingUpInOrder) {
    const struct {
        U8 byte_order;
        Bytes pixel;
        Bytes visuals;
        U32 window_format;
    } cases[] = {
        {0, {0x10, 0x20, 0x40, 0x80}, wire(1, 73, ServerTraits::ROOT_VISUAL, 74, 2, 75), 74},
        {1, {0x80, 0x40, 0x20, 0x10}, wire(1, 73), 71},
    };
    for (const auto& [byte_order, pixel, visuals, window_format] : cases) {
        ScriptedDisplay x(render_script(byte_order, 32, 255, visuals));
        ASSERT_TRUE(draw(x.painter));

        // Ids are handed out in sequence, so these constants also fix the order in which the
        // resources are made.
        constexpr U32 PIXMAP = ServerTraits::FIRST_ID;
        constexpr U32 GC = PIXMAP + 1;
        constexpr U32 SOURCE = PIXMAP + 2;
        constexpr U32 TARGET = PIXMAP + 3;
        const Bytes one_by_one = wire(U16{1}, U16{1});
        // A request with a reply. Once it is answered, errors from the requests before it have
        // arrived, so a failed step is noticed before the next one builds on it.
        const Sent confirmed(Op::GetInputFocus, 0, {});
        // The first composite reads at (-1, -1), outside the one-pixel source, where RENDER finds
        // only transparency. It tests the request without drawing; the second, from 0, draws and
        // is not waited for.
        const auto composite = [&](I16 from) {
            return Sent(Op::Extension, COMPOSITE,
                        wire(3, SOURCE, 0, TARGET, from, from, 0, I16{3}, I16{4}, one_by_one));
        };
        EXPECT_THAT(
            x.sent(),
            ElementsAre(
                Sent(Op::QueryExtension, 0, wire(6, "RENDER")), Sent(Op::Extension, 0, wire(0, 11)),
                Sent(Op::Extension, 1, {}),
                Sent(Op::CreatePixmap, 32, wire(PIXMAP, ServerTraits::ROOT, one_by_one)), confirmed,
                Sent(Op::CreateGc, 0, wire(GC, PIXMAP, 0)),
                Sent(Op::PutImage, 2,
                     wire(PIXMAP, GC, one_by_one, 0, U8{0}, U8{32}, U16{0}, pixel)),
                Sent(Op::FreeGc, 0, wire(GC)),
                Sent(Op::Extension, CREATE_PICTURE, wire(SOURCE, PIXMAP, 72, 0)), confirmed,
                Sent(Op::Extension, CREATE_PICTURE, wire(TARGET, x.WINDOW, window_format, 0)),
                confirmed, composite(-1), confirmed, composite(0)));
    }
}

TEST_F(SpritePath, AFailureSwitchesRenderOffForTheDisplay) {
    // In the fixture's mode a declined draw can still send a GetGeometry for the other path, which
    // would spoil the check for silence below.
    accel::set_accel_mode_override(1);
    Script without_memory = render_script(0);
    without_memory.on[Op::CreatePixmap] = refuses(11);
    // In turn: no memory for the pixmap, no alpha format of depth 32, then a refusal of each step
    // from the first query to the composite. The first draw finds out, and the second must not ask
    // again.
    for (const Script& script :
         {without_memory, render_script(0, 30), render_script(0, 32, 0), render_script(0, 32, 1),
          render_script(0, 32, CREATE_PICTURE), render_script(0, 32, COMPOSITE)}) {
        ScriptedDisplay x(script);
        EXPECT_FALSE(draw(x.painter));
        EXPECT_THAT(x.sent(), testing::Not(IsEmpty()));
        EXPECT_FALSE(draw(x.painter));
        EXPECT_THAT(x.sent(), IsEmpty());
    }
}

TEST_F(SpritePath, ACompositeThatCannotBeSentIsNoDraw) {
    Script script = render_script(0);
    script.on[Op::GetKeyboardMapping] = hangs_up();
    ScriptedDisplay x(script);
    ASSERT_TRUE(draw(x.painter));
    // The lookup makes the server hang up, so the next composite has no connection to go to.
    x.display.keycode_to_keysym(9);
    EXPECT_FALSE(draw(x.painter));
    // A lost connection says nothing about RENDER, so unlike a refused request it does not switch
    // it off.
    EXPECT_FALSE(disabled());
}

}  // namespace
}  // namespace wrenfold::accel_x11
