#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os_error.hpp"

/// Where the palette's files are, and the file through which it publishes the selection.
namespace wrenfold::files {

inline constexpr std::string_view DEFAULT_SELECTION_PATH = "/tmp/wrenfold-selection.txt";

// Each path is the value of its variable, even an empty one, or else a default. The variable is
// read on every call.

std::string selection_path();     ///< WRENFOLD_SELECTION
std::string layout_state_path();  ///< WRENFOLD_LAYOUT_STATE
std::string icons_dir();          ///< WRENFOLD_ICONS

struct SelectionRecord {
    std::string name;    ///< The first line, untrimmed.
    std::int64_t index;  ///< The second line; -1 when it is missing or not a number.

    bool operator==(const SelectionRecord&) const = default;
};

/// Writes the name and the index on a line each.
///
/// The file is rewritten in place, because other programs watch it; a reader may find it empty for
/// a moment. A path from WRENFOLD_SELECTION is opened as it is. The default is a fixed name in a
/// folder that anyone can write, so there only a regular file is accepted, and no symbolic link.
platform::OsResult<void> write_selection(std::string_view name, std::size_t index,
                                         std::string_view default_path = DEFAULT_SELECTION_PATH);

/// Empty when the file is not accepted for the same reason, or is unreadable, empty or not UTF-8.
std::optional<SelectionRecord> read_selection(
    std::string_view default_path = DEFAULT_SELECTION_PATH);
std::optional<SelectionRecord> parse_selection(std::string_view text);

__extension__ using Nanoseconds = unsigned __int128;

/// When the file was last changed, since 1970. Empty when that is unknown or earlier.
std::optional<Nanoseconds> file_mtime_ns(const std::string& path);

}  // namespace wrenfold::files
