#include <windows.h>

#include "platform/thread_values.hpp"

// The table hangs in a slot of the system's own thread-local storage, which outlives every
// destructor. A fiber-local slot holds it too, for the callback that only those slots offer.

namespace wrenfold::platform {
namespace {

/// Its address stands in the slot once the thread's table is gone.
char ended_marker;

DWORD checked(DWORD slot) {
    if (slot == TLS_OUT_OF_INDEXES) fatal("out of per-thread storage");
    return slot;
}

DWORD table_slot() {
    static const DWORD slot = checked(TlsAlloc());
    return slot;
}

void WINAPI on_thread_end(void* table) {
    auto* values = static_cast<ThreadValues*>(table);
    if (values == nullptr) return;
    values->destroy_all();
    TlsSetValue(table_slot(), &ended_marker);
    delete values;
}

}  // namespace

ThreadValues* ThreadValues::current() {
    void* table = TlsGetValue(table_slot());
    if (table == &ended_marker) return nullptr;
    if (table == nullptr) {
        static const DWORD callback_slot = checked(FlsAlloc(on_thread_end));
        table = new ThreadValues;
        TlsSetValue(table_slot(), table);
        FlsSetValue(callback_slot, table);
    }
    return static_cast<ThreadValues*>(table);
}

}  // namespace wrenfold::platform
