#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/temp_dir.hpp"

namespace wrenfold::test {

/// A command of the host's shell, running in the background until the end of the scope.
///
/// It works the same from a test under Wine, which can start a host program but cannot wait for
/// it: output and exit status come back through files. The command inherits nothing but PATH, so
/// it cannot reach the user's display.
class Process {
public:
    /// `command` is a program with its arguments, which NAME=value words may precede.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    /// The exit code, or 128 plus the signal; empty while the command runs.
    std::optional<int> status() const;
    /// Waits for the status; -1 if the command does not end.
    int wait() const;
    void stop() const;

    /// What it has printed so far.
    std::string out() const { return dir_.read("out").value_or(""); }
    std::string err() const { return dir_.read("err").value_or(""); }

private:
    TempDir dir_;
};

/// Runs a command to its end and gives its standard output. The test fails if the command does.
std::string run(const std::string& command);

/// One word for the shell.
std::string shell_word(std::string_view word);

}  // namespace wrenfold::test
