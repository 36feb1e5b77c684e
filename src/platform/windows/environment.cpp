#include "platform/environment.hpp"

#include <windows.h>

#include <shellapi.h>

#include "platform/windows/wide.hpp"

namespace wrenfold::platform {

std::optional<std::string> env_bytes(std::string_view name) {
    const std::wstring wide_name = widen(name);
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        // An empty value and a missing variable both give length 0; only the error code differs.
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(),
                                                     static_cast<DWORD>(value.size()));
        if (length == 0 && GetLastError() != ERROR_SUCCESS) return std::nullopt;
        if (length < value.size()) return narrow({value.data(), length});
        value.resize(length);
    }
}

// What `main` receives is in the ANSI code page, which loses characters.
std::vector<std::string> arguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {};
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back(narrow(wide[i]));
    LocalFree(wide);
    return words;
}

}  // namespace wrenfold::platform
