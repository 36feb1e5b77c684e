#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wrenfold::test {

/// Sets an environment variable, or with no value removes it, until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

private:
    std::string name_;
    std::optional<std::string> previous_;
};

/// Runs `body` in a new process, for what is decided once per process. The process runs the
/// calling test from its start, so call this before anything that touches such a value.
/// The body's failed expectations fail the test.
void in_fresh_process(const std::function<void()>& body);

}  // namespace wrenfold::test
