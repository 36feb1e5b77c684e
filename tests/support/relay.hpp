#pragma once

#include <functional>
#include <thread>

#include "support/listener.hpp"
#include "support/wire.hpp"
#include "support/xvfb.hpp"

namespace wrenfold::test {

/// Stands between one client and a real server: it logs the requests, and may tamper with what
/// the server sends.
class Relay {
public:
    /// Gets each piece of the server's stream, and an empty one whenever the line is quiet. It may
    /// change the piece; false closes the connection after it.
    using Tamper = std::function<bool(Bytes&)>;

    explicit Relay(const Xvfb& server, Tamper tamper = [](Bytes&) { return true; });

    const std::string& display() const { return listener_.display(); }

    RequestLog log;

private:
    void pump(int display_number, const std::stop_token& stop);

    Tamper tamper_;
    Listener listener_;
    std::jthread thread_;
};

}  // namespace wrenfold::test
