#include "platform/os_error.hpp"

namespace wrenfold::platform {

std::string OsError::message() const {
    return description + " (os error " + std::to_string(code) + ")";
}

}  // namespace wrenfold::platform
