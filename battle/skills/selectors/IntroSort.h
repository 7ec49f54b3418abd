#pragma once

#include <bit>
#include <utility>

namespace zorva::battle {

/// The battle's one sort: an unstable introspective sort whose every step is fixed, because the order of equal
/// items and the number of comparisons both reach the checksum. Never replace it by a library sort.
template <typename T, typename Compare>
class IntroSort {
public:
    /// `compare` gives a value below, at or above zero.
    IntroSort(T* items, Compare compare) : items(items), compare(compare) {}

    /// `capacity`, that of the list being sorted, decides when partitioning gives way to heap sort.
    void Run(int count, int capacity) {
        if (count < 2) return;
        SortRange(0, count - 1, 2 * static_cast<int>(std::bit_width(static_cast<unsigned>(capacity))));
    }

private:
    static constexpr int SmallRange = 16;

    void SortRange(int lo, int hi, int depthLimit) {
        while (hi > lo) {
            if (hi - lo + 1 <= SmallRange) return SortSmallRange(lo, hi);
            if (depthLimit == 0) return HeapSort(lo, hi);
            --depthLimit;
            const int pivot = Partition(lo, hi);
            SortRange(pivot + 1, hi, depthLimit);
            hi = pivot - 1;
        }
    }

    void SortSmallRange(int lo, int hi) {
        switch (hi - lo + 1) {
            case 2: return SwapIfGreater(lo, hi);
            case 3: return OrderThree(lo, lo + 1, hi);
            default: return InsertionSort(lo, hi);
        }
    }

    int Partition(int lo, int hi) {
        const int middle = lo + (hi - lo) / 2;
        OrderThree(lo, middle, hi);
        const T pivot = items[middle];
        std::swap(items[middle], items[hi - 1]);
        int left = lo;
        int right = hi - 1;
        while (true) {
            do ++left;
            while (compare(items[left], pivot) < 0);
            do --right;
            while (compare(pivot, items[right]) < 0);
            if (left >= right) break;
            std::swap(items[left], items[right]);
        }
        std::swap(items[left], items[hi - 1]);
        return left;
    }

    void InsertionSort(int lo, int hi) {
        for (int next = lo + 1; next <= hi; ++next) {
            const T item = items[next];
            int slot = next;
            for (; slot > lo && compare(item, items[slot - 1]) < 0; --slot) items[slot] = items[slot - 1];
            items[slot] = item;
        }
    }

    void HeapSort(int lo, int hi) {
        T* heap = items + lo;
        const int count = hi - lo + 1;
        for (int node = count / 2; node >= 1; --node) SiftDown(heap, node, count);
        for (int size = count; size > 1; --size) {
            std::swap(heap[0], heap[size - 1]);
            SiftDown(heap, 1, size - 1);
        }
    }

    /// Nodes count from 1.
    void SiftDown(T* heap, int node, int size) {
        const T item = heap[node - 1];
        while (node <= size / 2) {
            int child = 2 * node;
            if (child < size && compare(heap[child - 1], heap[child]) < 0) ++child;
            if (compare(item, heap[child - 1]) >= 0) break;
            heap[node - 1] = heap[child - 1];
            node = child;
        }
        heap[node - 1] = item;
    }

    void OrderThree(int first, int second, int third) {
        SwapIfGreater(first, second);
        SwapIfGreater(first, third);
        SwapIfGreater(second, third);
    }

    void SwapIfGreater(int i, int j) {
        if (compare(items[i], items[j]) > 0) std::swap(items[i], items[j]);
    }

    T* items;
    Compare compare;
};

}  // namespace zorva::battle
