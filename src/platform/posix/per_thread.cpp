#include "platform/thread_values.hpp"

namespace wrenfold::platform {
namespace {

thread_local bool thread_ended = false;

struct Owner {
    ~Owner() {
        values.destroy_all();
        thread_ended = true;
    }

    ThreadValues values;
};

}  // namespace

ThreadValues* ThreadValues::current() {
    if (thread_ended) return nullptr;
    static thread_local Owner owner;
    return &owner.values;
}

}  // namespace wrenfold::platform
