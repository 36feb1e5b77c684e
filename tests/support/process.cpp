/*
 * Runs shell commands in the background and follows them through files in a temporary folder. The
 * constructor launches a script that leaves the command's process id, output and exit status
 * there, and the other methods work from these files. The destructor calls stop() before the
 * folder member is destroyed, so the script has its folder until then.
 */
#include "support/process.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/decimal.hpp"
#include "base/fatal.hpp"
#include "support/waiting.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wrenfold::test {
namespace {

/// Starts a shell script and does not wait for it.
void launch(const std::string& script) {
#ifdef _WIN32
    std::string line = "sh " + script;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const bool ok = CreateProcessA("/bin/sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &started);
#else
    // The ampersand makes the call return at once, so success means only that the script was
    // launched.
    const bool ok = std::system(("sh " + script + " &").c_str()) == 0;
#endif
    if (!ok) fatal("cannot start the host's shell");
}

}  // namespace

// The script writes pid and status under other names and then renames them, so a reader finds each
// whole or not at all. Waiting for pid makes sure that stop() has a process to signal.
Process::Process(const std::string& command) {
    // The time limit ends what a crashed test leaves behind.
    launch(dir_.write("run", "cd " + dir_.path() + "\nexec </dev/null >/dev/null 2>&1\n" +
                                 "env -i \"PATH=$PATH\" timeout -k 5 300 env " + command +
                                 " >out 2>err &\n"
                                 "echo $! >pid.new && mv pid.new pid\n"
                                 "wait $!\n"
                                 "printf %s $? >status.new && mv status.new status\n"));
    if (!eventually([this] { return dir_.read("pid"); })) fatal("cannot start: " + command);
}

std::optional<int> Process::status() const {
    return parse_decimal<int>(dir_.read("status").value_or(""));
}

int Process::wait() const {
    // This gives up after 60 seconds, and the missing status then turns into -1.
    eventually([this] { return status(); });
    return status().value_or(-1);
}

void Process::stop() const {
    if (status()) return;
    // The script is read from its file after the launch returns, so the folder must outlast it.
    launch(dir_.write("stop", "cd " + dir_.path() + "\nkill $(cat pid) 2>/dev/null\n: >stopped\n"));
    eventually([this] { return dir_.read("stopped"); });
    wait();
}

std::string run(const std::string& command) {
    const Process process(command);
    EXPECT_EQ(process.wait(), 0) << command << "\n" << process.err();
    return process.out();
}

std::string shell_word(std::string_view word) {
    std::string text = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped one and opens
    // them again: it's becomes 'it'\''s'.
    for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace wrenfold::test
