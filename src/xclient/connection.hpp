#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "xclient/error.hpp"
#include "xclient/events.hpp"
#include "xclient/extensions.hpp"
#include "xclient/request.hpp"
#include "xclient/setup.hpp"
#include "xclient/transport.hpp"

namespace wrenfold::xclient {

/// An established connection to an X server, for one thread.
///
/// Requests are buffered until `flush`, until something is awaited or until the buffer is full;
/// destruction does not flush. A request that is too long, or that needs an extension which the
/// server lacks, fails alone. A failure of the connection itself is final, and every later
/// operation reports it.
class Connection {
public:
    /// Takes over a transport on which the handshake is done.
    Connection(Transport transport, Setup setup);

    const Setup& setup() const { return setup_; }

    /// Sends and forgets. If the server refuses the request, `poll_event` gives the X error.
    Result<void> send(const Request& request);

    /// Sends, and waits until the server has carried the request out or refused it.
    Result<void> confirm(const Request& request);

    /// Sends, and waits for the reply.
    template <class Reply>
    Result<Reply> ask(const Query<Reply>& query) {  // NOLINT(misc-no-recursion): see the source
        auto packet = exchange(query.request, Wait::Reply);
        if (!packet) return std::unexpected(std::move(packet.error()));
        ByteReader reader(*packet);
        Reply reply = query.decode(reader);
        if (!reader.ok()) return fail(Error::Kind::Reply, INSUFFICIENT_DATA);
        return reply;
    }

    Result<void> flush();

    /// The next event, or none if none has arrived. It neither blocks nor flushes.
    Result<std::optional<Event>> poll_event();

    /// An id for a new resource. Create that resource before asking for another id: when the
    /// first range is used up, the server hands out every id that it does not know to be taken.
    Result<Xid> generate_id();

private:
    /// What the last request is to the one who waits for it.
    enum class Wait {
        Reply,         ///< The caller's own request.
        Confirmation,  ///< A marker behind the caller's request, which has no reply.
        CatchUp,       ///< A marker behind forgotten requests.
    };

    struct Outcome {
        ByteSpan reply;
        std::optional<XError> refusal;
    };

    Result<void> status() const;
    Result<ExtensionInfo> extension(Extension which);
    Result<std::uint32_t> big_request_limit();
    Result<IdRange> fetch_id_range();

    /// Sends a request and waits for its outcome. The reply's bytes last until the next operation.
    Result<ByteSpan> exchange(const Request& request, Wait wait);

    /// Waits until the last request is answered or the transport fails. An X error for the caller's
    /// request, or for its marker, is the refusal; all others are queued as events.
    Outcome await_last_request(Wait wait);

    Transport transport_;
    Setup setup_;
    std::deque<Event> events_;  ///< Those that arrived during a wait.

    std::uint64_t sent_ = 0;       ///< The number of the last request written.
    std::uint64_t completed_ = 0;  ///< The last request that the server is known to be done with.

    IdRange ids_;  ///< Those still to be handed out.
    std::array<std::optional<ExtensionInfo>, EXTENSION_NAMES.size()> extensions_;
    std::optional<std::uint32_t> big_request_limit_;
};

}  // namespace wrenfold::xclient
