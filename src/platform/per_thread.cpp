#include "platform/per_thread.hpp"

#include <algorithm>
#include <utility>

#include "platform/thread_values.hpp"

namespace wrenfold::platform {

void* PerThreadKey::find(Create create, Destroy destroy) const {
    ThreadValues* values = ThreadValues::current();
    if (values == nullptr) return nullptr;
    for (const auto& entry : values->entries) {
        if (entry.key == this) return entry.value;
    }
    void* value = create(*this);
    values->entries.push_back({this, value, destroy});
    return value;
}

void ThreadValues::destroy_all() {
    const auto is_alive = [](const Entry& entry) { return entry.value != nullptr; };
    // The search starts anew each time, because a destructor may add entries.
    for (;;) {
        const auto newest = std::find_if(entries.rbegin(), entries.rend(), is_alive);
        if (newest == entries.rend()) return;
        newest->destroy(std::exchange(newest->value, nullptr));
    }
}

}  // namespace wrenfold::platform
