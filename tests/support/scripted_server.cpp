#include "support/scripted_server.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "xclient/connect.hpp"
#include "xclient/core.hpp"

namespace wrenfold::test {

Bytes setup_reply(const ServerTraits& traits) {
    const auto [red, green, blue] = traits.masks;
    const Bytes visual =
        wire(traits.visual_id, traits.visual_class, U8{8}, U16{256}, red, green, blue, 0u);
    const Bytes screen = wire(ServerTraits::ROOT, ServerTraits::COLORMAP, ServerTraits::WHITE,
                              Bytes(20), ServerTraits::ROOT_VISUAL, U16{0}, traits.depth, U8{1},
                              traits.depth, U8{0}, U16{1}, 0u, visual);
    const Bytes body =
        wire(1u, ServerTraits::FIRST_ID, traits.id_mask, 0u, U16{5}, traits.max_request_length,
             U8{1}, U8{1}, traits.image_byte_order, Bytes(9), "tests", Bytes(3), traits.depth,
             U8{32}, U8{32}, Bytes(5), screen);
    return wire(U8{1}, U8{0}, U16{11}, U16{0}, static_cast<U16>(body.size() / 4), body);
}

Bytes reply(U16 sequence, const Bytes& body, U8 detail) {
    const std::size_t size = std::max<std::size_t>((8 + body.size() + 3) / 4 * 4, 32);
    Bytes packet = wire(U8{1}, detail, sequence, static_cast<U32>((size - 32) / 4), body);
    packet.resize(size);
    return packet;
}

Bytes x_error(U16 sequence, U8 code) {
    return wire(U8{0}, code, sequence, Bytes(28));
}

Handler replies(const Bytes& body, U8 detail) {
    return [=](const Sent&, U16 sequence) { return reply(sequence, body, detail); };
}

Handler refuses(U8 error_code) {
    return [=](const Sent&, U16 sequence) { return x_error(sequence, error_code); };
}

Handler hangs_up() {
    return [](const Sent&, U16) { return Answer({}, true); };
}

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
    script_.on.try_emplace(Op::InternAtom, [](const Sent&, U16 sequence) {
        return reply(sequence, wire(300u + sequence));
    });
    script_.on.try_emplace(Op::GetInputFocus, replies({}));
    script_.on.try_emplace(Op::QueryExtension, replies({}));
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

void ScriptedServer::serve(const std::stop_token& stop) {
    const auto client = listener_.accept(stop);
    const auto say = [&](const Answer& answer) {
        return send_all(*client, answer.bytes, stop) && !answer.hang_up;
    };
    U16 sequence = 0;
    while (client && !stop.stop_requested()) {
        const auto bytes = receive_some(*client);
        if (!bytes) return;
        if (bytes->empty()) idle();

        const bool was_greeted = log.greeted();
        const auto requests = log.feed(*bytes);
        if (log.greeted() && !was_greeted && !say(script_.setup)) return;
        for (const Sent& request : requests) {
            ++sequence;
            const auto handler = script_.on.find(request.op);
            if (handler != script_.on.end() && !say(handler->second(request, sequence))) return;
        }
    }
}

std::vector<Sent> requests_sent(xclient::Connection& connection, RequestLog& log) {
    const bool alive = connection.ask(xclient::get_input_focus()).has_value();
    EXPECT_TRUE(alive);
    auto requests = log.take();
    if (alive) requests.pop_back();
    return requests;
}

xclient::Connection connect_to(const std::string& display) {
    auto connected = xclient::connect(display);
    if (!connected) fatal("cannot connect to " + display + ": " + connected.error().text);
    return std::move(connected->connection);
}

}  // namespace wrenfold::test
