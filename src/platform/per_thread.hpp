#pragma once

#include "base/fatal.hpp"

namespace wrenfold::platform {

/// The part of `PerThread` that does not depend on the value's type.
class PerThreadKey {
public:
    PerThreadKey(const PerThreadKey&) = delete;
    PerThreadKey& operator=(const PerThreadKey&) = delete;

protected:
    using Create = void* (*)(const PerThreadKey&);
    using Destroy = void (*)(void*);

    constexpr PerThreadKey() = default;
    ~PerThreadKey() = default;

    /// The calling thread's value under this key, created if need be; null once it is destroyed.
    void* find(Create create, Destroy destroy) const;
};

/// One value for each thread, made on the thread's first use and destroyed when the thread ends,
/// newest first. Declare it at namespace scope: `constexpr PerThread<Counter> HITS;`.
///
/// Use this in place of `thread_local`: under MinGW's GCC 12 the storage of such an object is
/// freed before its destructor runs.
template <class T>
class PerThread : PerThreadKey {
public:
    /// Each thread starts with `T{}`.
    constexpr PerThread() : initial_([] { return T{}; }) {}
    /// Each thread starts with what `initial` returns.
    constexpr explicit PerThread(T (*initial)()) : initial_(initial) {}

    /// The calling thread's value. Null when the thread is ending and the value is already gone,
    /// which only a destructor can see.
    T* try_get() const {
        const auto create = [](const PerThreadKey& key) -> void* {
            return new T(static_cast<const PerThread&>(key).initial_());
        };
        return static_cast<T*>(find(create, [](void* value) { delete static_cast<T*>(value); }));
    }

    /// The same, for callers to whom a value that is gone is a programming error.
    T& get() const {
        T* value = try_get();
        if (value == nullptr) fatal("internal error: per-thread value used after its thread's end");
        return *value;
    }

private:
    T (*initial_)();
};

}  // namespace wrenfold::platform
