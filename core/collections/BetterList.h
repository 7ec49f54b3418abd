#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace zorva {

/// A growable list that lays open its backing array: the length of `buffer` is the capacity, and its first `size`
/// elements are in use.
template <class T>
class BetterList {
public:
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    /// Bounded by the capacity, not by `size`.
    T& operator[](int i) { return At(buffer, i); }

    void Add(T item) { Insert(size, std::move(item)); }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (size == std::ssize(buffer)) AllocateMore();
        At(buffer, size) = std::move(item);
        if (Holds(index)) std::rotate(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i) {
            if (At(buffer, i) == item) return i;
        }
        return -1;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (!Holds(index)) return;
        for (; index + 1 < size; ++index) buffer[index] = std::move(At(buffer, index + 1));
        Pop();
    }

    T Pop() { return size > 0 ? std::exchange(At(buffer, --size), T()) : T(); }

    /// Keeps the buffer and what it holds.
    void Clear() { size = 0; }
    void Release() { *this = {}; }

    void Trim() {
        buffer.resize(std::clamp<int64_t>(size, 0, std::ssize(buffer)));
        buffer.shrink_to_fit();
    }

    /// The trimmed buffer itself; null for an empty list.
    std::vector<T>* ToArray() {
        Trim();
        return buffer.empty() ? nullptr : &buffer;
    }

    /// A stable bubble sort. Each pass starts just before the first swap of the last.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = start; i < size - 1; ++i) {
                if (comparer(At(buffer, i), At(buffer, i + 1)) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

    void AllocateMore() { buffer.resize(std::max<size_t>(2 * buffer.size(), 32)); }

    /// Reads `size` again at each step, so a loop sees what it adds.
    struct Iterator {
        T& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size; }

        BetterList* list;
        int index;
    };
    Iterator begin() { return {this, 0}; }
    std::default_sentinel_t end() { return {}; }

    std::vector<T> buffer;
    int size = 0;

private:
    bool Holds(int index) const { return index >= 0 && index < size; }
};

}  // namespace zorva
