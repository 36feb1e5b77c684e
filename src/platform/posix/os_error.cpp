#include "platform/os_error.hpp"

#include <cerrno>
#include <system_error>

namespace wrenfold::platform {

OsError OsError::last() {
    return from_code(errno);
}

OsError OsError::from_code(int code) {
    return {code, std::generic_category().message(code)};
}

}  // namespace wrenfold::platform
