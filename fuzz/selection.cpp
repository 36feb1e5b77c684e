/*
 * Parses the input as a selection, and demands that its debug form is valid UTF-8 without line
 * breaks or escape characters.
 */
#include "base/utf8.hpp"
#include "palette/files.hpp"
#include "palette/selftest.hpp"

using namespace wrenfold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string shown = palette::debug_form(files::parse_selection(text_of({data, size})));
    if (!utf8::is_valid(shown) || shown.find_first_of("\n\r\x1B") != std::string::npos) {
        fatal("the file's content could break the report's line or reach the terminal");
    }
    return 0;
}
