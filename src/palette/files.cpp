#include "palette/files.hpp"

#include <utility>

#include "base/decimal.hpp"
#include "base/utf8.hpp"
#include "platform/environment.hpp"
#include "platform/files.hpp"

namespace wrenfold::files {
namespace {

/// Unicode's White_Space characters.
constexpr std::u32string_view WHITE_SPACE =
    U"\t\n\v\f\r \x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
    U"\u200A\u2028\u2029\u202F\u205F\u3000";

struct Location {
    std::string path;
    platform::Accept accept;
};

Location selection_location(std::string_view default_path) {
    if (const auto chosen = platform::env_text("WRENFOLD_SELECTION")) {
        return {*chosen, platform::Accept::Anything};
    }
    return {std::string(default_path), platform::Accept::RegularFile};
}

/// Takes the first line off the text, and gives it without its LF or CR LF.
std::string_view take_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::exchange(text, {});
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string_view trim(std::string_view text) {
    std::string_view kept;
    while (!text.empty()) {
        const utf8::Step step = utf8::take(text);
        if (step.character && WHITE_SPACE.contains(*step.character)) continue;
        kept = {kept.empty() ? step.bytes.begin() : kept.begin(), step.bytes.end()};
    }
    return kept;
}

std::int64_t parse_index(std::string_view line) {
    line = trim(line);
    if (line.starts_with('+') && !line.starts_with("+-")) line.remove_prefix(1);
    return parse_decimal<std::int64_t>(line).value_or(-1);
}

}  // namespace

std::string selection_path() {
    return selection_location(DEFAULT_SELECTION_PATH).path;
}

std::string layout_state_path() {
    return platform::env_text("WRENFOLD_LAYOUT_STATE").value_or("/tmp/wrenfold-layout-state.txt");
}

std::string icons_dir() {
    return platform::env_text("WRENFOLD_ICONS").value_or("/opt/wrenfold/widgets/icons");
}

platform::OsResult<void> write_selection(std::string_view name, std::size_t index,
                                         std::string_view default_path) {
    const std::string text = std::string(name) + "\n" + std::to_string(index) + "\n";
    const auto [path, accept] = selection_location(default_path);
    return platform::write_file(path, bytes_of(text), accept);
}

std::optional<SelectionRecord> read_selection(std::string_view default_path) {
    const auto [path, accept] = selection_location(default_path);
    const auto file = platform::read_file(path, accept);
    return file ? parse_selection(text_of(*file)) : std::nullopt;
}

std::optional<SelectionRecord> parse_selection(std::string_view text) {
    if (text.empty() || !utf8::is_valid(text)) return std::nullopt;
    const std::string_view name = take_line(text);
    return SelectionRecord{std::string(name), parse_index(take_line(text))};
}

std::optional<Nanoseconds> file_mtime_ns(const std::string& path) {
    const auto time = platform::modification_time(path);
    if (!time || time->seconds < 0) return std::nullopt;
    return static_cast<Nanoseconds>(time->seconds) * 1'000'000'000 + time->nanoseconds;
}

}  // namespace wrenfold::files
