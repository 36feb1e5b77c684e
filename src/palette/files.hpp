#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"

/// Where the palette's files are, and the file through which it publishes the selection.
namespace wrenfold::files {

// Each path is the value of its variable, even an empty one, or else a default. The variable is
// read on every call.

std::string selection_path();     ///< WRENFOLD_SELECTION
std::string layout_state_path();  ///< WRENFOLD_LAYOUT_STATE
std::string icons_dir();          ///< WRENFOLD_ICONS

/// The default selection path is a fixed name in a folder that anyone can write, so a symbolic
/// link there is refused. A path that the user chose is opened as it is.
platform::Links selection_links();

struct SelectionRecord {
    std::string name;    ///< The first line, untrimmed.
    std::int64_t index;  ///< The second line; -1 when it is missing or not a number.

    bool operator==(const SelectionRecord&) const = default;
};

/// Writes the name and the index on a line each.
///
/// The file is rewritten in place, because other programs watch it; a reader may find it empty for
/// a moment.
platform::OsResult<void> write_selection(std::string_view name, std::size_t index);

/// Empty when the file is unreadable, empty or not UTF-8.
std::optional<SelectionRecord> read_selection();
std::optional<SelectionRecord> parse_selection(std::string_view text);

__extension__ using Nanoseconds = unsigned __int128;

/// When the file was last changed, since 1970. Empty when that is unknown or earlier.
std::optional<Nanoseconds> file_mtime_ns(const std::string& path);

}  // namespace wrenfold::files
