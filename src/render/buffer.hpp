#pragma once

#include <memory>
#include <vector>

namespace wrenfold {

/// An allocator whose new elements keep whatever their memory held.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    UninitialisedAllocator() = default;
    template <class Other>
    UninitialisedAllocator(const UninitialisedAllocator<Other>& /*other*/) {}

    template <class Element, class... Arguments>
    void construct(Element* place, Arguments&&... arguments) {
        if constexpr (sizeof...(arguments) == 0) {
            ::new (place) Element;
        } else {
            ::new (place) Element(std::forward<Arguments>(arguments)...);
        }
    }
};

/// A vector that does not clear what `resize` adds, for users who write every element anyway.
template <class T>
using Buffer = std::vector<T, UninitialisedAllocator<T>>;

}  // namespace wrenfold
