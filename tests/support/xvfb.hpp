#pragma once

#include <string>

#include "support/process.hpp"

namespace wrenfold::test {

/// A private X server on a free display, until the end of the scope.
class Xvfb {
public:
    explicit Xvfb(int depth = 24, const std::string& options = "");

    int number() const { return number_; }

    /// Reaches the server by its local socket, or from Windows by TCP.
    std::string display() const { return ":" + std::to_string(number_); }

    /// The command, prefixed so that it is a client of this server.
    std::string client(const std::string& command) const {
        return "DISPLAY=" + display() + " " + command;
    }

    void stop() const { process_.stop(); }

private:
    Process process_;
    int number_ = 0;
};

}  // namespace wrenfold::test
