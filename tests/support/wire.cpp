#include "support/wire.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace wrenfold::test {
namespace {

std::size_t padded(std::size_t size) {
    return (size + 3) / 4 * 4;
}

}  // namespace

Sent::Sent(Op opcode, U8 detail_byte, Bytes body_bytes)
    : op(opcode), detail(detail_byte), body(std::move(body_bytes)) {
    body.resize(padded(body.size()));
}

std::ostream& operator<<(std::ostream& out, const Sent& request) {
    return out << "request " << +std::to_underlying(request.op) << "." << +request.detail << " "
               << testing::PrintToString(request.body);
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
    if (!greeted_) {
        const U16 name_size = in.skip(6).u16();
        const U16 secret_size = in.u16();
        greeted_ = in.skip(2 + padded(name_size) + padded(secret_size)).ok();
        if (!greeted_) return {};
    }

    std::vector<Sent> complete;
    std::size_t left = 0;
    while (in.ok()) {
        left = in.remaining();
        const Op op{in.u8()};
        const U8 detail = in.u8();
        const U16 length = in.u16();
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
