/*
 * Plays an X server from a table of handlers on a background thread. The log cuts the client's
 * bytes into requests; each is counted, looked up by its opcode and answered, or passed over in
 * silence. The test reads the same log, through requests_sent() or after join().
 */
#include "support/scripted_server.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "xclient/connect.hpp"
#include "xclient/core.hpp"

namespace wrenfold::test {

Handler replies(const Bytes& body, U8 detail) {
    return [=](const Sent&, U16 sequence) { return reply(sequence, body, detail); };
}

Handler refuses(U8 error_code) {
    return [=](const Sent&, U16 sequence) { return x_error(sequence, error_code); };
}

Handler hangs_up() {
    return [](const Sent&, U16) { return Answer({}, true); };
}

// try_emplace leaves the script's own handlers in place. The thread starts only when the table is
// complete, since it reads the table without a lock.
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
        // One read may hold the greeting and the first requests, so the setup goes out before any
        // of them is answered.
        if (log.greeted() && !was_greeted && !say(script_.setup)) return;
        for (const Sent& request : requests) {
            // Requests without a handler count too, because the client numbers all that it sends;
            // the count wraps after 65535.
            ++sequence;
            const auto handler = script_.on.find(request.op);
            if (handler != script_.on.end() && !say(handler->second(request, sequence))) return;
        }
    }
}

std::vector<Sent> requests_sent(xclient::Connection& connection, RequestLog& log) {
    // The server logs requests in order and before it answers, so this reply proves that all
    // earlier ones are in the log. The query itself is the last one there and is removed.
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
