/*
 * Copies bytes both ways between one client and an X server, on a thread of its own. The thread is
 * the last member, so it starts after the log, the tamper function and the listener exist, and is
 * joined before they go.
 */
#include "support/relay.hpp"

#include <utility>

namespace wrenfold::test {

Relay::Relay(const Xvfb& server, Tamper tamper)
    : tamper_(std::move(tamper)),
      thread_(
          [this, number = server.number()](const std::stop_token& stop) { pump(number, stop); }) {}

void Relay::pump(int display_number, const std::stop_token& stop) {
    const auto client = listener_.accept(stop);
    const auto server =
        platform::Socket::connect_tcp("127.0.0.1", static_cast<U16>(6000 + display_number));
    while (client && server && !stop.stop_requested()) {
        const auto requests = receive_some(*client);
        auto answers = receive_some(*server);
        if (!requests || !answers) return;
        if (requests->empty() && answers->empty()) idle();

        // Requests are logged before they are passed on, so whoever has seen an answer finds its
        // request in the log.
        log.feed(*requests);
        const bool go_on = tamper_(*answers);
        if (!send_all(*server, *requests, stop) || !send_all(*client, *answers, stop) || !go_on) {
            return;
        }
    }
}

}  // namespace wrenfold::test
