#pragma once

#include <expected>
#include <string>
#include <utility>

#include "xclient/error.hpp"

namespace wrenfold::x11 {

/// Why an operation of the display layer failed. It is moved to its receiver, never copied.
class DisplayError {
public:
    enum class Kind { Connect, Connection, Reply, ResourceId, Message };

    /// Implicit, so that a failure of the client passes up as it is.
    DisplayError(xclient::Error error) : kind_(kind_of(error.kind)), text_(std::move(error.text)) {}
    explicit DisplayError(std::string message) : kind_(Kind::Message), text_(std::move(message)) {}
    DisplayError(DisplayError&&) = default;
    DisplayError& operator=(DisplayError&&) = default;

    Kind kind() const { return kind_; }
    /// For the user, with no prefix.
    const std::string& message() const { return text_; }

private:
    static constexpr Kind kind_of(xclient::Error::Kind kind) {
        switch (kind) {
            case xclient::Error::Kind::Connect: return Kind::Connect;
            case xclient::Error::Kind::Connection: return Kind::Connection;
            case xclient::Error::Kind::Reply: return Kind::Reply;
            case xclient::Error::Kind::ResourceId: return Kind::ResourceId;
        }
        std::unreachable();
    }

    Kind kind_;
    std::string text_;
};

template <class T>
using Result = std::expected<T, DisplayError>;

}  // namespace wrenfold::x11
