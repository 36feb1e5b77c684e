/*
 * Exercises a Connection from the caller's side: typed replies, error texts, queued events and the
 * requests that reach the wire. Tests that need genuine server behaviour start Xvfb, once behind a
 * Relay that logs the traffic; those that need malformed or oddly timed answers script them per
 * opcode. The calls differ in where an error ends up: ask and confirm return it to the caller,
 * while send leaves it to the event queue.
 */
#include "xclient/connection.hpp"

#include <gmock/gmock.h>

#include "support/allocations.hpp"
#include "support/relay.hpp"
#include "support/scripted_server.hpp"
#include "support/waiting.hpp"
#include "xclient/core.hpp"

namespace wrenfold::xclient {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Error::Kind;

constexpr std::string_view CLOSED = "The X11 server closed the connection";

template <class T>
std::pair<Kind, std::string_view> failure(const Result<T>& result) {
    // A success becomes a pair that no test expects, so the comparison fails readably instead of
    // reading an error that is not there.
    if (result) return {Kind::Connect, "no failure"};
    return {result.error().kind, result.error().text};
}

// Polls until no event is left, so a call also empties the queue and the next count starts from
// zero.
std::vector<Event> queued_events(Connection& connection) {
    std::vector<Event> events;
    while (const auto event = connection.poll_event().value()) events.push_back(*event);
    return events;
}

TEST(Connection, TellsErrorsApartAcrossTheSequenceWrap) {
    const Xvfb server;
    auto connection = connect_to(server.display());
    const WindowId root = connection.setup().roots[0].root;

    // Every forgotten request is refused, so one of the errors carries the same 16 bits as
    // whichever request is awaited next.
    const auto flood = [&] {
        // 70,000 exceeds the 65,536 values of a 16-bit sequence number, so one flood passes
        // through all of them.
        for (int i = 0; i < 70'000; ++i) ASSERT_TRUE(connection.send(free_gc(1)));
    };
    flood();
    EXPECT_EQ(connection.ask(get_geometry(root)).value(), (Rectangle{0, 0, 1024, 1000}));
    flood();
    EXPECT_TRUE(connection.confirm(map_window(root)));
    flood();
    // The sequence is the request's number modulo 65,536. Three floods make 210,000 requests, and
    // 3 * 65,536 + 13,399 = 210,007, so one request more or less on the way here changes the
    // expected number.
    EXPECT_EQ(connection.confirm(map_window(7)).error().text,
              "X11 error Window (code 3, sequence 13399, bad value 7, minor opcode 0, "
              "major opcode 8, extension none, request MapWindow)");
    EXPECT_THAT(connection.ask(get_geometry(7)).error().text,
                testing::StartsWith("X11 error Drawable"));
    EXPECT_THAT(connection.confirm(render::free_picture(7)).error().text,
                testing::AllOf(testing::StartsWith("X11 error Picture"),
                               testing::EndsWith("extension RENDER, request FreePicture)")));
    // Only the errors of the forgotten requests are events, 3 * 70,000 of them. Those of the
    // awaited requests went to their callers and must not appear again.
    EXPECT_EQ(queued_events(connection).size(), 210'000u);

    // The error of the request just before an awaited one is an event too.
    ASSERT_TRUE(connection.send(free_gc(1)));
    EXPECT_TRUE(connection.ask(get_geometry(root)));
    ASSERT_TRUE(connection.send(free_gc(1)));
    EXPECT_TRUE(connection.confirm(map_window(root)));
    EXPECT_EQ(queued_events(connection).size(), 2u);
}

TEST(Connection, EnablesBigRequestsWhenFirstNeeded) {
    const Xvfb server;
    Relay relay(server);
    auto connection = connect_to(relay.display());
    const WindowId root = connection.setup().roots[0].root;
    const GcId gc = connection.generate_id().value();
    ASSERT_TRUE(connection.send(create_gc(gc, root)));
    EXPECT_THAT(ops(requests_sent(connection, relay.log)), ElementsAre(Op::CreateGc));

    const Rectangle area{0, 0, 400, 300};
    // These are 400 * 300 * 4 = 480,000 bytes, more than the 65,535 * 4 = 262,140 that the core
    // protocol's 16-bit length can state.
    std::vector<U32> pixels(400 * 300);
    // The largest value is 119,999 * 97 = 11,639,903, which fits 24 bits. The top byte stays zero,
    // so the image can be compared byte for byte.
    for (U32 i = 0; i < pixels.size(); ++i) pixels[i] = i * 97 & 0xFFFFFF;
    ASSERT_TRUE(connection.confirm(put_image(root, gc, area, 24, bytes_of(pixels))));
    EXPECT_TRUE(std::ranges::equal(connection.ask(get_image(root, area))->data, bytes_of(pixels)));

    EXPECT_EQ(failure(connection.send(put_image(root, gc, area, 24, Bytes(17 << 20)))),
              std::pair(Kind::Connection, std::string_view("Maximum request length exceeded")));
    // One query serves both large requests, the one that went out and the one refused for its
    // size.
    EXPECT_EQ(std::ranges::count(ops(requests_sent(connection, relay.log)), Op::QueryExtension), 1);
}

TEST(Connection, OutlivesRequestsThatTheServerCannotTake) {
    // A PolyPoint takes three units of four bytes for its header and one for each point, so 4,093
    // points fill the limit of 4,096 exactly and 4,094 exceed it.
    ScriptedServer server({.setup = setup_reply({.max_request_length = 4096})});
    auto connection = connect_to(server.display());
    // The second round must fail from what the first one learnt: the log below holds one query for
    // each of the two extensions and none of the refused requests.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(connection.send(render::free_picture(1)).error().text, "Unsupported extension");
        EXPECT_EQ(connection.send(poly_point(1, 2, std::vector<Point>(4094))).error().text,
                  "Maximum request length exceeded");
    }
    EXPECT_TRUE(connection.send(poly_point(1, 2, std::vector<Point>(4093))));
    EXPECT_THAT(ops(requests_sent(connection, server.log)),
                ElementsAre(Op::QueryExtension, Op::QueryExtension, Op::PolyPoint));
}

TEST(Connection, KeepsEventsThatArriveDuringAWait) {
    // Each event takes 32 bytes, but the generic one states 2 further units of four and takes 40.
    // Leaving those 8 bytes unread would shift the events after it. The high bit of the last code
    // marks an event from SendEvent and must be cleared to find the 22.
    const Bytes events =
        wire(U8{11}, Bytes(31, 1),                                     // KeymapNotify
             U8{35}, U8{0}, U16{0}, 2u, Bytes(32, 1),                  // a generic event, longer
             U8{4}, U8{5}, Bytes(22), I16{-3}, I16{44}, Bytes(4),      // ButtonPress
             U8{0x80 | 22}, Bytes(19), U16{380}, U16{500}, Bytes(8));  // ConfigureNotify, sent
    const ScriptedServer server({.on = {{Op::InternAtom, [&](const Sent&, U16 sequence) {
                                             return wire(events, reply(sequence, wire(77u)));
                                         }}}});
    auto connection = connect_to(server.display());
    EXPECT_THAT(queued_events(connection), IsEmpty());
    EXPECT_EQ(connection.ask(intern_atom("A")).value(), 77u);

    using testing::FieldsAre;
    using testing::VariantWith;
    EXPECT_THAT(
        queued_events(connection),
        ElementsAre(VariantWith<OtherEvent>(FieldsAre(11)), VariantWith<OtherEvent>(FieldsAre(35)),
                    VariantWith<ButtonPress>(FieldsAre(5, -3, 44)),
                    VariantWith<ConfigureNotify>(FieldsAre(380, 500))));
}

TEST(Connection, ReadsWhileItsWriteIsBlocked) {
    // The server reads nothing until it has written more than all socket buffers hold.
    constexpr std::size_t FLOOD = 48 << 20;
    const ScriptedServer server({.on = {{Op::MapWindow, [](const Sent&, U16) {
                                             return wire(U8{35}, U8{0}, U16{0}, U32{FLOOD / 4},
                                                         Bytes(24 + FLOOD));
                                         }}}});
    auto connection = connect_to(server.display());
    ASSERT_TRUE(connection.send(map_window(1)));
    const std::vector<Point> points(60'000);
    // Sends as much the other way, in 210 requests of 240,000 bytes of points. A client that only
    // wrote would wait for the server to read while the server waits for the client to do so.
    for (std::size_t sent = 0; sent < FLOOD; sent += bytes_of(points).size()) {
        ASSERT_TRUE(connection.send(poly_point(1, 2, points)));
    }
    EXPECT_TRUE(connection.ask(get_input_focus()));
    EXPECT_EQ(queued_events(connection).size(), 1u);
}

TEST(Connection, ACountBeyondTheReplyFailsThatRequestAlone) {
    const Bytes huge_counts(52, 0xFF);
    const Handler lie = replies(huge_counts, 32);
    const ScriptedServer server(
        {.on = {{Op::QueryTree, lie},
                {Op::GetProperty, lie},
                {Op::QueryFont, lie},
                {Op::ListFonts, lie},
                {Op::Extension, lie},
                {Op::QueryExtension, replies(wire(U8{1}, std::to_underlying(Op::Extension)))}}});
    auto connection = connect_to(server.display());
    const std::pair expected(Kind::Reply, std::string_view("Insufficient data was provided"));
    EXPECT_EQ(failure(connection.ask(query_tree(1))), expected);
    EXPECT_EQ(failure(connection.ask(get_property(1, 2, 3, 4))), expected);
    EXPECT_EQ(failure(connection.ask(query_font(1))), expected);
    EXPECT_EQ(failure(connection.ask(list_fonts("*", 1))), expected);
    EXPECT_EQ(failure(connection.ask(render::query_pict_formats())), expected);
    // The counts were wrong but the reply's end was known, so the stream is still in step and the
    // connection stays usable.
    EXPECT_TRUE(connection.ask(get_input_focus()));
}

TEST(Connection, DoesNotWaitForeverWhenTheServerRefusesWhatCannotFail) {
    // For a request without a reply, confirm relies on a GetInputFocus sent after it. Here that
    // one is refused, so its error must end the wait.
    const ScriptedServer server({.on = {{Op::GetInputFocus, refuses(17)}}});
    auto connection = connect_to(server.display());
    EXPECT_THAT(connection.confirm(map_window(1)).error().text,
                testing::StartsWith("X11 error Implementation"));
}

TEST(Connection, ABrokenStreamIsFinalAndCostsNoMemory) {
    // Lengths count units of four bytes: 0x40000000 * 4 is 2^32, which a 32-bit product would turn
    // into 0 and take for a complete reply. In the last case the client must itself reject an
    // answer to request 2 when it has sent only request 1.
    const std::pair<Answer, std::string_view> cases[] = {
        {{{}, true}, CLOSED},
        {{Bytes(10, 1), true}, CLOSED},
        {{wire(U8{1}, U8{0}, U16{1}, 0xFFFFFFFFu, Bytes(24)), true}, CLOSED},  // claims 16 GiB
        {{wire(U8{1}, U8{0}, U16{1}, 0x40000000u, Bytes(24)), true}, CLOSED},  // 0 in 32 bits
        {reply(2), "A value conversion failed due to out of range data"},      // never asked
    };
    for (const auto& [answer, text] : cases) {
        const ScriptedServer server(
            {.on = {{Op::InternAtom, [&answer](const Sent&, U16) { return answer; }}}});
        auto connection = connect_to(server.display());
        const auto ask = [&] {
            EXPECT_EQ(failure(connection.ask(intern_atom("A"))), std::pair(Kind::Reply, text));
        };
        // The claimed length must not be allocated before the bytes arrive.
        EXPECT_LT(allocations_of(ask).bytes, 100'000u);

        const std::pair final_failure(Kind::Connection, text);
        EXPECT_EQ(failure(connection.send(map_window(1))), final_failure);
        EXPECT_EQ(failure(connection.ask(get_input_focus())), final_failure);
        EXPECT_EQ(failure(connection.flush()), final_failure);
        EXPECT_EQ(failure(connection.poll_event()), final_failure);
    }
}

TEST(Connection, WritingToADeadServerIsAnErrorAndNoSignal) {
    const Xvfb server;
    auto connection = connect_to(server.display());
    server.stop();
    // Writes can succeed for a while after the server has gone, since they may only fill buffers,
    // so this repeats until one fails. An unhandled SIGPIPE would end the test process here.
    ASSERT_TRUE(eventually([&] { return !connection.send(map_window(1)) || !connection.flush(); }));
    EXPECT_THAT(connection.flush().error().text, testing::HasSubstr(" (os error "));
}

TEST(Connection, AsksForMoreIdsWhenItsRangeIsUsedUp) {
    const Xvfb server;
    auto connection = connect_to(server.display());
    const auto& setup = connection.setup();
    const GcId taken = connection.generate_id().value();
    ASSERT_TRUE(connection.send(create_gc(taken, setup.roots[0].root)));
    // Together with `taken` this makes resource_id_mask + 1 IDs, the whole range of a mask of low
    // bits. Starting over would then hand out `taken`, which is in use, and the server would
    // refuse it.
    for (U32 i = 0; i < setup.resource_id_mask; ++i) ASSERT_TRUE(connection.generate_id());
    EXPECT_TRUE(
        connection.confirm(create_gc(connection.generate_id().value(), setup.roots[0].root)));
}

TEST(Connection, RunsOutOfIdsWhenTheServerHasNoMore) {
    // Mask 0x4 has a single bit, so there are two IDs, at offsets 0 and 4. After them it must make
    // no difference whether the extension is absent or answers with start 0 and count 1, which
    // means that none are left.
    for (const U8 has_extension : {U8{0}, U8{1}}) {
        const ScriptedServer server(
            {.setup = setup_reply({.id_mask = 0x4}),
             .on = {{Op::QueryExtension,
                     replies(wire(has_extension, std::to_underlying(Op::Extension)))},
                    {Op::Extension, replies(wire(0u, 1u))}}});
        auto connection = connect_to(server.display());
        EXPECT_EQ(connection.generate_id().value(), ServerTraits::FIRST_ID);
        EXPECT_EQ(connection.generate_id().value(), ServerTraits::FIRST_ID + 4);
        EXPECT_EQ(failure(connection.generate_id()),
                  std::pair(Kind::ResourceId, std::string_view("X11 IDs have been exhausted")));
    }
}

}  // namespace
}  // namespace wrenfold::xclient
