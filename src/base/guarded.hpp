#pragma once

#include <type_traits>

#include "base/fatal.hpp"

namespace wrenfold {

/// A value behind a run-time borrow check: any number of readers, or one writer.
///
/// This is not a lock. It catches re-entrant use within one thread, such as changing a cache
/// during a walk over it, and a conflict stops the program. A borrow lasts as long as its guard,
/// so `cache.write()->clear()` holds it for that statement alone.
template <class T>
class Guarded {
public:
    /// A borrow of the value: shared when `Value` is const, else exclusive.
    template <class Value>
    class [[nodiscard]] Guard {
    public:
        Guard(Value& value, int& borrows) : value_(value), borrows_(borrows) {
            if (SHARED ? borrows < 0 : borrows != 0) fatal("internal error: conflicting borrow");
            borrows_ += STEP;
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { borrows_ -= STEP; }

        Value& operator*() const { return value_; }
        Value* operator->() const { return &value_; }

    private:
        static constexpr bool SHARED = std::is_const_v<Value>;
        static constexpr int STEP = SHARED ? 1 : -1;

        Value& value_;
        int& borrows_;
    };

    Guard<const T> read() const { return {value_, borrows_}; }
    Guard<T> write() { return {value_, borrows_}; }

private:
    T value_{};
    mutable int borrows_ = 0;  ///< The number of readers, or -1 for the writer.
};

}  // namespace wrenfold
