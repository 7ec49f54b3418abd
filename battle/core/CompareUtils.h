#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace zorva::battle {

class BaseEntity;

/// A sort whose order of equal items follows from its own steps and not from a library's.
namespace CompareUtils {

/// Orders units by world x.
int32_t Cmp(const BaseEntity* a, const BaseEntity* b);

template <class T>
void Swap(int32_t a, int32_t b, std::vector<T>& list) {
    std::swap(At(list, a), At(list, b));
}

/// Sorts the inclusive range; `cmp` answers below, at or above zero. Not stable.
template <class T, class Compare>
void QuickSort(std::vector<T>& list, int32_t left, int32_t right, Compare cmp) {
    while (left < right) {
        const T pivot = At(list, left);
        int32_t high = right;
        int32_t low = left + 1;
        while (high >= low) {
            while (high >= low && cmp(At(list, high), pivot) >= 0) --high;
            while (high >= low && cmp(At(list, low), pivot) <= 0) ++low;
            if (high >= low) Swap(low, high, list);
        }
        Swap(high, left, list);
        QuickSort(list, left, high - 1, cmp);
        left = high + 1;
    }
}

inline void QuickSort(std::vector<BaseEntity*>& list, int32_t left, int32_t right) {
    QuickSort(list, left, right, &Cmp);
}

}  // namespace CompareUtils

}  // namespace zorva::battle
