/*
 * Replaces the global operator new and delete with malloc and free, and counts the requests of one
 * watched thread. allocations_of clears the tally, watches the calling thread while the work runs,
 * and returns the sum. Tally and watch are shared by the process, so two measurements must not
 * overlap.
 */
#include "support/allocations.hpp"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace wrenfold::test {
namespace {

// A default id belongs to no running thread and means that nothing is watched.
std::atomic<std::thread::id> watched_thread;
// It needs no lock, since during a measurement just the watched thread adds to it.
Allocations tally;

void* allocate(std::size_t size) {
    if (const auto watched = watched_thread.load();
        watched != std::thread::id{} && watched == std::this_thread::get_id()) {
        ++tally.count;
        tally.bytes += size;
    }
    // malloc may return null for zero bytes, but operator new must not.
    void* block = std::malloc(size == 0 ? 1 : size);
    // Aborting instead of throwing also suits the noexcept forms below, which share this function.
    if (block == nullptr) std::abort();
    return block;
}

}  // namespace

Allocations allocations_of(const std::function<void()>& work) {
    tally = {};
    watched_thread = std::this_thread::get_id();
    work();
    watched_thread = std::thread::id{};
    return tally;
}

}  // namespace wrenfold::test

// Every form is replaced, since the sanitizers bring their own and check that they pair up.
// clang-format off
void* operator new(std::size_t size) { return wrenfold::test::allocate(size); }
void* operator new[](std::size_t size) { return wrenfold::test::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return wrenfold::test::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return wrenfold::test::allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }
// clang-format on
