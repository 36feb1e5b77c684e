#pragma once

#include <string>
#include <string_view>

namespace wrenfold::platform {

/// UTF-8 to the UTF-16 of the Windows API. Ill-formed bytes become U+FFFD.
std::wstring widen(std::string_view text);

/// UTF-16 to UTF-8. An unpaired surrogate stays ill-formed, so that callers can tell.
std::string narrow(std::wstring_view text);

}  // namespace wrenfold::platform
