#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/Errors.h"

namespace zorva {

/// A list that grows in fixed steps and never shrinks, so that its array seldom moves and can be lent out.
template <class T>
class GPUSkinningBetterList {
public:
    explicit GPUSkinningBetterList(int bufferIncrement) : bufferIncrement(std::max(1, bufferIncrement)) {}

    /// Anywhere in the buffer, used or not.
    T& operator[](int index) { return At(buffer, index); }
    std::span<const T> Used() const { return std::span(buffer).first(size); }
    size_t Capacity() const { return buffer.size(); }

    void Add(T item) {
        if (size == buffer.size()) buffer.resize(size + bufferIncrement);
        buffer[size++] = std::move(item);
    }

    /// An index outside the used part does nothing.
    void RemoveAt(int index) {
        if (index < 0 || static_cast<size_t>(index) >= size) return;
        std::shift_left(buffer.begin() + index, buffer.begin() + size, 1);
        buffer[--size] = T();
    }

    void Release() {
        buffer = std::vector<T>();
        size = 0;
    }

private:
    std::vector<T> buffer;
    size_t size = 0;
    size_t bufferIncrement;
};

}  // namespace zorva
