/*
 * Builds a server's packets and takes a client's byte stream apart, by the layout of the X11
 * protocol. RequestLog::feed() keeps an unfinished request for its next call, while take() may run
 * on another thread. The mutex guards only the finished requests, so the cookie and the leftover
 * bytes belong to the feeding thread until it is done.
 */
#include "support/wire.hpp"

#include <algorithm>
#include <utility>

namespace wrenfold::test {
namespace {

// Rounds up to the protocol's units of four bytes: 5 gives 8, and 8 stays 8.
std::size_t padded(std::size_t size) {
    return (size + 3) / 4 * 4;
}

}  // namespace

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
    // The length counts units of four bytes after this header of eight: the body's 120 bytes give
    // 30, and the whole reply has 128.
    return wire(U8{1}, U8{0}, U16{11}, U16{0}, static_cast<U16>(body.size() / 4), body);
}

Bytes reply(U16 sequence, const Bytes& body, U8 detail) {
    // A reply has at least 32 bytes, and its length field counts only the units beyond them: a
    // body of 4 bytes gives 32 and length 0, one of 28 gives 36 and length 1.
    const std::size_t size = std::max<std::size_t>(padded(8 + body.size()), 32);
    Bytes packet = wire(U8{1}, detail, sequence, static_cast<U32>((size - 32) / 4), body);
    packet.resize(size);
    return packet;
}

Bytes x_error(U16 sequence, U8 code) {
    return wire(U8{0}, code, sequence, Bytes(28));
}

Sent::Sent(Op opcode, U8 detail_byte, Bytes body_bytes)
    : op(opcode), detail(detail_byte), body(std::move(body_bytes)) {
    // Received bodies include their padding, so a request that a test spells out needs it too, or
    // the two would not compare equal.
    body.resize(padded(body.size()));
}

std::ostream& operator<<(std::ostream& out, const Sent& request) {
    out << "request " << +std::to_underlying(request.op) << "." << +request.detail << ":";
    for (const U8 byte : request.body) out << " " << +byte;
    return out;
}

std::vector<Op> ops(const std::vector<Sent>& requests) {
    std::vector<Op> codes;
    codes.reserve(requests.size());
    for (const Sent& request : requests) codes.push_back(request.op);
    return codes;
}

std::vector<Sent> RequestLog::feed(ByteSpan bytes) {
    unparsed_.insert(unparsed_.end(), bytes.begin(), bytes.end());
    ByteReader in(unparsed_);
    if (!greeted()) {
        const U16 name_size = in.skip(6).u16();
        const U16 secret_size = in.u16();
        const ByteSpan secret = in.skip(2 + padded(name_size)).bytes(secret_size);
        // An incomplete greeting stays in unparsed_ and is read again from its start on the next
        // call.
        if (!in.skip(padded(secret_size) - secret_size).ok()) return {};
        cookie_.emplace(secret.begin(), secret.end());
    }

    std::vector<Sent> complete;
    std::size_t left = 0;
    while (in.ok()) {
        // The last round fails for want of bytes. What remained before it is then in left, so a
        // partial request is kept with its header.
        left = in.remaining();
        const Op op{in.u8()};
        const U8 detail = in.u8();
        const U16 length = in.u16();
        // The length includes the header: 3 means 8 bytes of body. Zero announces a 32-bit length
        // in the next word, which counts that word too: 10 means 32 bytes.
        const ByteSpan body = in.bytes(length != 0 ? 4 * (length - 1uLL) : 4 * (in.u32() - 2uLL));
        if (in.ok()) complete.emplace_back(op, detail, Bytes(body.begin(), body.end()));
    }
    unparsed_.erase(unparsed_.begin(), unparsed_.end() - static_cast<std::ptrdiff_t>(left));

    const std::scoped_lock lock(mutex_);
    requests_.insert(requests_.end(), complete.begin(), complete.end());
    return complete;
}

std::vector<Sent> RequestLog::take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

}  // namespace wrenfold::test
