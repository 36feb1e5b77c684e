/*
 * Gives tests a controlled environment: ScopedEnv changes a variable for its own lifetime, and
 * in_fresh_process runs a body in a child process and passes its verdict back as an exit code.
 */
#include "support/environment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "platform/environment.hpp"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/wide.hpp"
#endif

namespace wrenfold::test {
namespace {

void set_env(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // A null value deletes the variable, which matches unsetenv below.
    SetEnvironmentVariableW(platform::widen(name).c_str(),
                            value ? platform::widen(*value).c_str() : nullptr);
#else
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
#endif
}

/// GoogleTest silences a child process, but shows its standard error when it ends badly.
[[noreturn]] void exit_with_verdict() {
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    std::exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(platform::env_bytes(name_)) {
    set_env(name_, value);
}

ScopedEnv::~ScopedEnv() {
    set_env(name_, previous_);
}

void in_fresh_process(const std::function<void()>& body) {
    // This style starts the test program anew for the child, so state set by earlier tests is
    // absent there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in the child. Its failed checks are unknown to the parent, so the child prints
    // them and exits with a failure code.
    EXPECT_EXIT((body(), exit_with_verdict()), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace wrenfold::test
