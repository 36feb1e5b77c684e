#pragma once

#include <functional>
#include <map>
#include <thread>

#include "support/listener.hpp"
#include "support/wire.hpp"
#include "xclient/connection.hpp"

namespace wrenfold::test {

/// What a scripted server sends at some point.
struct Answer {
    Answer(Bytes data = {}, bool then_hang_up = false)
        : bytes(std::move(data)), hang_up(then_hang_up) {}

    Bytes bytes;
    bool hang_up;
};

using Handler = std::function<Answer(const Sent& request, U16 sequence)>;

Handler replies(const Bytes& body, U8 detail = 0);
Handler refuses(U8 error_code);
Handler hangs_up();

/// Without a handler, atoms are numbered from 301 by their request, GetInputFocus is answered, no
/// extension is present, and all else passes in silence.
struct Script {
    Answer setup = setup_reply();
    std::map<Op, Handler> on{};
};

/// An X server for one client that does as its script says, for what a real server never does.
class ScriptedServer {
public:
    explicit ScriptedServer(Script script = {});

    const std::string& display() const { return listener_.display(); }

    /// Waits until the client has disconnected.
    void join() { thread_.join(); }

    RequestLog log;

private:
    void serve(const std::stop_token& stop);

    Script script_;
    Listener listener_;
    std::jthread thread_;
};

/// The requests that `connection` has sent since the last call, once they have all arrived.
/// A confirmed request shows with the GetInputFocus that follows it.
std::vector<Sent> requests_sent(xclient::Connection& connection, RequestLog& log);

/// A connection to the display, which must succeed.
xclient::Connection connect_to(const std::string& display);

}  // namespace wrenfold::test
