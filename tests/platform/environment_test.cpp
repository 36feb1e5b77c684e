/*
 * Checks that reading an environment variable keeps its exact value and tells unset, empty and
 * undecodable apart.
 */
#include "platform/environment.hpp"

#include <gtest/gtest.h>

#include "support/environment.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wrenfold::platform {
namespace {

TEST(Environment, GivesValuesUnchangedAndTellsEmptyFromMissing) {
    const std::optional<std::string> values[] = {std::nullopt, "", "gr\u00FC\u00DF \U0001F426",
                                                 std::string(5000, 'x')};
    for (const auto& value : values) {
        const test::ScopedEnv variable("WRENFOLD_PROBE", value);
        EXPECT_EQ(env_text("WRENFOLD_PROBE"), value);
    }
}

TEST(Environment, AValueThatIsNotUnicodeIsPresentButNoText) {
    // 0xFF cannot occur in UTF-8. Windows stores UTF-16, so there a lone surrogate makes the value
    // undecodable.
    const test::ScopedEnv variable("WRENFOLD_PROBE", "a\xFF");
#ifdef _WIN32
    SetEnvironmentVariableW(L"WRENFOLD_PROBE", L"a\xD800");
#endif
    EXPECT_TRUE(env_bytes("WRENFOLD_PROBE"));
    EXPECT_FALSE(env_text("WRENFOLD_PROBE"));
}

}  // namespace
}  // namespace wrenfold::platform
