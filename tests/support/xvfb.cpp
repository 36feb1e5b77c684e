/*
 * Starts an X server that picks a free display number itself and prints it.
 */
#include "support/xvfb.hpp"

#include "base/fatal.hpp"
#include "support/waiting.hpp"

namespace wrenfold::test {

Xvfb::Xvfb(int depth, const std::string& options)
    : process_("Xvfb -displayfd 1 -listen tcp -noreset -extension GLX -screen 0 1024x1000x" +
               std::to_string(depth) + " " + options) {
    // The newline shows that the number is complete, not the 1 of a 12; an early exit ends the
    // wait too.
    eventually([this] { return process_.out().ends_with('\n') || process_.status(); });
    if (process_.out().empty()) fatal("Xvfb did not start:\n" + process_.err());
    number_ = std::stoi(process_.out());
}

}  // namespace wrenfold::test
