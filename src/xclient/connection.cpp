#include "xclient/connection.hpp"

#include <bit>
#include <tuple>
#include <utility>

#include "xclient/core.hpp"

// At most one request is awaited at any time, so a reply needs no table to find its request, and
// whatever else arrives is an event.
//
// `send`, `extension` and `exchange` call one another, one level deep: the requests that find and
// enable an extension are short core requests or belong to an extension already found.
// NOLINTBEGIN(misc-no-recursion)

namespace wrenfold::xclient {
namespace {

using Kind = Error::Kind;

/// The server echoes 16 bits of a request's number. With fewer requests than this in flight, an
/// error cannot be taken for that of another request; the margin is for those of one exchange.
constexpr std::uint64_t UNAMBIGUOUS_SPAN = 0xFFF0;

constexpr std::array<std::uint8_t, 3> ZEROS{};

std::uint16_t on_the_wire(std::uint64_t sequence) {
    return static_cast<std::uint16_t>(sequence);
}

/// The distance between two of a client's ids.
Xid id_step(const Setup& setup) {
    return Xid{1} << std::countr_zero(setup.resource_id_mask);
}

}  // namespace

Connection::Connection(Transport transport, Setup setup)
    : transport_(std::move(transport)),
      setup_(std::move(setup)),
      ids_{setup_.resource_id_base, std::uint64_t{setup_.resource_id_mask} / id_step(setup_) + 1} {}

Result<void> Connection::status() const {
    if (const auto& failure = transport_.failure()) return fail(Kind::Connection, *failure);
    return {};
}

Result<void> Connection::send(const Request& request) {
    if (transport_.failure()) return status();

    std::uint8_t opcode = request.opcode;
    if (request.extension != Extension::None) {
        const auto info = extension(request.extension);
        if (!info) return fail(Kind::Connection, info.error().text);
        if (!info->present) return fail(Kind::Connection, "Unsupported extension");
        opcode = info->major_opcode;
    }

    // The length counts units of four bytes, the header included. A big request has 0 there and
    // its real length in an extra unit.
    const std::size_t tail_padding = padding(request.tail.size());
    const std::uint64_t length = 1 + (request.fields_size + request.tail.size() + tail_padding) / 4;
    const std::uint32_t first_bytes = opcode | std::uint32_t{request.detail} << 8;
    if (length <= setup_.maximum_request_length) {
        transport_.write(
            bytes_of(std::array{static_cast<std::uint32_t>(first_bytes | length << 16)}));
    } else {
        const auto limit = big_request_limit();
        if (!limit) return fail(Kind::Connection, limit.error().text);
        if (length + 1 > *limit) return fail(Kind::Connection, "Maximum request length exceeded");
        transport_.write(bytes_of(std::array{first_bytes, static_cast<std::uint32_t>(length + 1)}));
    }
    transport_.write(ByteSpan(request.fields).first(request.fields_size));
    transport_.write(request.tail);
    transport_.write(ByteSpan(ZEROS).first(tail_padding));
    ++sent_;
    return status();
}

Result<void> Connection::confirm(const Request& request) {
    auto outcome = exchange(request, Wait::Confirmation);
    if (!outcome) return std::unexpected(std::move(outcome.error()));
    return {};
}

Result<ByteSpan> Connection::exchange(const Request& request, Wait wait) {
    // GetInputFocus cannot fail, and its reply shows that all before it is done. Catching up here,
    // and not every 65,536 requests, keeps such round trips out of steady drawing.
    const Request marker = get_input_focus().request;
    if (sent_ - completed_ >= UNAMBIGUOUS_SPAN && send(marker)) await_last_request(Wait::CatchUp);

    if (auto sent = send(request); !sent) return std::unexpected(std::move(sent.error()));
    if (wait == Wait::Confirmation) std::ignore = send(marker);

    const auto [reply, refusal] = await_last_request(wait);
    if (refusal) {
        const auto& owner = extensions_[std::to_underlying(request.extension)];
        return fail(Kind::Reply, describe(*refusal, request, owner ? owner->first_error : 0));
    }
    if (const auto& failure = transport_.failure()) return fail(Kind::Reply, *failure);
    return reply;
}

Connection::Outcome Connection::await_last_request(Wait wait) {
    Outcome outcome;
    transport_.flush();
    while (const auto packet = transport_.await_packet()) {
        if (packet->front() == REPLY_PACKET) {
            const std::uint16_t sequence = ByteReader(*packet).skip(2).u16();
            if (sequence != on_the_wire(sent_)) transport_.break_off(OUT_OF_RANGE);
            outcome.reply = *packet;
            break;
        }
        const Event event = decode_event(*packet);
        const auto* error = std::get_if<XError>(&event);
        const auto refuses = [error](std::uint64_t request) {
            return error != nullptr && error->sequence == on_the_wire(request);
        };
        // This ends a confirmation too, although only a broken server refuses a marker.
        if (wait != Wait::CatchUp && refuses(sent_)) {
            outcome.refusal = *error;
            break;
        }
        if (wait == Wait::Confirmation && refuses(sent_ - 1)) {
            outcome.refusal = *error;  // The marker's reply is still to come.
        } else {
            events_.push_back(event);
        }
    }
    completed_ = sent_;
    return outcome;
}

Result<ExtensionInfo> Connection::extension(Extension which) {
    auto& known = extensions_[std::to_underlying(which)];
    if (!known) {
        auto info = ask(query_extension(extension_name(which)));
        if (!info) return info;
        known = *info;
    }
    return *known;
}

Result<std::uint32_t> Connection::big_request_limit() {
    if (!big_request_limit_) {
        const auto info = extension(Extension::BigRequests);
        if (!info) return std::unexpected(info.error());
        auto limit = info->present ? ask(big_requests::enable()) : Result<std::uint32_t>(0);
        if (!limit) return limit;
        big_request_limit_ = *limit;
    }
    return *big_request_limit_;
}

// NOLINTEND(misc-no-recursion)

Result<void> Connection::flush() {
    transport_.flush();
    return status();
}

Result<std::optional<Event>> Connection::poll_event() {
    if (events_.empty()) {
        auto packet = transport_.inbox().take_packet();
        if (!packet) {
            transport_.receive();
            packet = transport_.inbox().take_packet();
        }
        if (packet && packet->front() == REPLY_PACKET) {
            transport_.break_off(OUT_OF_RANGE);  // Nothing was asked.
        } else if (packet) {
            events_.push_back(decode_event(*packet));
        }
    }
    if (const auto& failure = transport_.failure()) return fail(Kind::Connection, *failure);
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

Result<Xid> Connection::generate_id() {
    if (ids_.count == 0) {
        const auto range = fetch_id_range();
        if (!range) return fail(Kind::ResourceId, range.error().text);
        // A server with no id left answers with a range that starts at 0.
        if (range->count == 0 || range->first == NO_RESOURCE) {
            return fail(Kind::ResourceId, "X11 IDs have been exhausted");
        }
        ids_ = *range;
    }
    --ids_.count;
    return std::exchange(ids_.first, ids_.first + id_step(setup_));
}

Result<IdRange> Connection::fetch_id_range() {
    const auto info = extension(Extension::XcMisc);
    if (!info) return std::unexpected(info.error());
    return info->present ? ask(xc_misc::get_xid_range()) : IdRange{};
}

}  // namespace wrenfold::xclient
