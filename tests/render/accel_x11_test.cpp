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

constexpr Rgb MATTE{40, 40, 40};
constexpr U8 CREATE_PICTURE = 4;
constexpr U8 FREE_PICTURE = 7;
constexpr U8 COMPOSITE = 8;

/// One translucent pixel.
Sprite dot() {
    Sprite sprite = Sprite::unwritten(1, 1, 0);
    sprite.pixels[0] = 0x402010;
    sprite.coverage[0] = 0x80;
    return sprite;
}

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
    sprite.coverage[0] = 128;

    RealDisplay x;
    x11::X11Surface surface(x.painter);
    surface.colour = 0x20A0F0;
    surface.fill_rect(0, 0, 100, 100);
    const auto blits = accel::accel_stats().xrender_blits;
    ASSERT_TRUE(surface.draw_sprite_accel(5, 7, sprite, 1, MATTE));
    EXPECT_EQ(accel::accel_stats().xrender_blits, blits + 1);

    std::vector expected(sprite.pixels.size(), surface.colour);
    accel::blend_over_xrgb(expected, accel::premultiply_sprite(sprite, MATTE));
    const auto shown = read_back(x.painter, {5, 7, U16(sprite.width), U16(sprite.height)});
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto a = shown.pixel(i);
        const auto b = x11::Colour::unpack(expected[i]);
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
            << i;
    }
    EXPECT_THAT(x_errors(x.display), IsEmpty());
}

TEST_F(SpritePath, UploadsEachKeyOnceAndPurgesAtThe257th) {
    const Xvfb server;
    Relay relay(server);
    auto display = open_display(relay.display());
    auto painter = paint_new_window(display);
    const auto sent = [&] { return requests_sent(display.connection(), relay.log); };
    for (std::uint64_t key = 1; key <= 256; ++key) ASSERT_TRUE(draw(painter, key));
    const Op render = sent().back().op;

    ASSERT_TRUE(draw(painter, 1));
    EXPECT_THAT(sent(), ElementsAre(testing::FieldsAre(render, COMPOSITE, testing::_)));

    Sprite too_few = dot();
    too_few.width = 2;
    EXPECT_FALSE(draw_sprite(painter, 0, 0, too_few, 257, {}));
    EXPECT_THAT(ops(sent()), ElementsAre(Op::GetGeometry)) << "only the other path's probe";

    ASSERT_TRUE(draw(painter, 257));
    const auto requests = sent();
    EXPECT_EQ(std::ranges::count(requests, Op::FreePixmap, &Sent::op), 256);
    EXPECT_EQ(std::ranges::count(requests, FREE_PICTURE, &Sent::detail), 256);
    EXPECT_EQ(accel_state_slot().read()->image_cache.entries.size(), 1u);
    EXPECT_THAT(x_errors(display), IsEmpty());
}

TEST_F(SpritePath, StartsAfreshOnANewDisplayAtTheSameAddress) {
    std::optional<RealDisplay> x;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(draw(x.emplace().painter));
        EXPECT_THAT(as_text(read_back(x->painter, {2, 4, 3, 1})), ElementsAre(".?."));
        EXPECT_THAT(x_errors(x->display), IsEmpty());
    }
}

TEST_F(SpritePath, DeclinesOnAServerWithoutRenderOrOfAnotherDepth) {
    const Xvfb without_render(24, "-extension RENDER");
    auto display = open_display(without_render.display());
    auto painter = paint_new_window(display);
    EXPECT_FALSE(draw(painter));
    EXPECT_TRUE(disabled());
    EXPECT_TRUE(accel_state_slot().read()->shm_eligible);
    painter.draw_point(0, 0, RED);
    EXPECT_THAT(as_text(read_back(painter, {0, 0, 1, 1})), ElementsAre("R"));

    RealDisplay shallow(16);
    EXPECT_FALSE(draw(shallow.painter));
    EXPECT_FALSE(disabled());
}

TEST_F(SpritePath, DeclinesWithoutARequestWhatItCannotOrMayNotDraw) {
    in_fresh_process([] {
        ScriptedDisplay x;
        x.painter.fill_rect(0, 0, 1, 1, RED);
        Sprite mismatched = dot();
        mismatched.coverage.push_back(0);
        EXPECT_FALSE(draw_sprite(x.painter, 0, 0, mismatched, 1, {}));
        EXPECT_FALSE(draw_sprite(x.painter, 0, 0, {}, 1, {}));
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
        EXPECT_THAT(ops(x.sent()), ElementsAre(Op::CreateGc, Op::PolyFillRectangle));
        EXPECT_FALSE(disabled());
    });
}

/// A server with RENDER that has an opaque format 71 and a format 72 of this depth, lists no
/// screens, and refuses one of the extension's requests.
Script render_script(U8 byte_order, U8 argb_depth = 32, U8 refused = 255) {
    const auto format = [](U32 id, U8 depth, U16 alpha_mask) {
        return wire(id, U8{1}, depth, U16{0}, U16{16}, U16{255}, U16{8}, U16{255}, U16{0}, U16{255},
                    U16{24}, alpha_mask, 0u);
    };
    const Bytes formats = wire(2u, Bytes(20), format(71, 24, 0), format(72, argb_depth, 255));
    return {.setup = setup_reply({.image_byte_order = byte_order}),
            .on = {{Op::QueryExtension, replies(wire(U8{1}, std::to_underlying(Op::Extension)))},
                   {Op::Extension, [=](const Sent& request, U16 sequence) {
                        if (request.detail == refused) return x_error(sequence, 8);
                        return request.detail <= 1 ? reply(sequence, formats) : Bytes();
                    }}}};
}

TEST_F(SpritePath, TheFirstDrawSetsEverythingUpInOrder) {
    const std::pair<U8, Bytes> cases[] = {{0, {0x10, 0x20, 0x40, 0x80}},
                                          {1, {0x80, 0x40, 0x20, 0x10}}};
    for (const auto& [byte_order, pixel] : cases) {
        ScriptedDisplay x(render_script(byte_order));
        ASSERT_TRUE(draw(x.painter));

        constexpr U32 PIXMAP = ServerTraits::FIRST_ID;
        constexpr U32 GC = PIXMAP + 1;
        constexpr U32 SOURCE = PIXMAP + 2;
        constexpr U32 TARGET = PIXMAP + 3;
        const Bytes one_by_one = wire(U16{1}, U16{1});
        const Sent confirmed(Op::GetInputFocus, 0, {});
        const auto composite = [&](I16 from) {
            return Sent(Op::Extension, COMPOSITE,
                        wire(3, SOURCE, 0, TARGET, from, from, 0, I16{3}, I16{4}, one_by_one));
        };
        EXPECT_THAT(
            x.sent(),
            ElementsAre(Sent(Op::QueryExtension, 0, wire(6, "RENDER")),
                        Sent(Op::Extension, 0, wire(0, 11)), Sent(Op::Extension, 1, {}),
                        Sent(Op::CreatePixmap, 32, wire(PIXMAP, ServerTraits::ROOT, one_by_one)),
                        confirmed, Sent(Op::CreateGc, 0, wire(GC, PIXMAP, 0)),
                        Sent(Op::PutImage, 2,
                             wire(PIXMAP, GC, one_by_one, 0, U8{0}, U8{32}, U16{0}, pixel)),
                        Sent(Op::FreeGc, 0, wire(GC)),
                        Sent(Op::Extension, CREATE_PICTURE, wire(SOURCE, PIXMAP, 72, 0)), confirmed,
                        Sent(Op::Extension, CREATE_PICTURE, wire(TARGET, x.WINDOW, 71, 0)),
                        confirmed, composite(-1), confirmed, composite(0)));
    }
}

TEST_F(SpritePath, AFailureSwitchesRenderOffForTheDisplay) {
    accel::set_accel_mode_override(1);
    for (const Script& script :
         {render_script(0, 30), render_script(0, 32, 0), render_script(0, 32, 1),
          render_script(0, 32, CREATE_PICTURE), render_script(0, 32, COMPOSITE)}) {
        ScriptedDisplay x(script);
        EXPECT_FALSE(draw(x.painter));
        EXPECT_THAT(x.sent(), testing::Not(IsEmpty()));
        EXPECT_FALSE(draw(x.painter));
        EXPECT_THAT(x.sent(), IsEmpty());
    }
}

}  // namespace
}  // namespace wrenfold::accel_x11
