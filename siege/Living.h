#pragma once

#include <ranges>
#include <vector>

#include "base/Handle.h"

namespace zorva {

/// The objects of the list that still exist. The list must not change during the walk.
template <class T>
auto Existing(const std::vector<Handle<T>>& handles) {
    return handles | std::views::transform(&Handle<T>::get) | std::views::filter([](T* object) { return object; });
}

/// The first of them, or null.
template <class T>
T* FirstExisting(const std::vector<Handle<T>>& handles) {
    for (T* object : Existing(handles)) return object;
    return nullptr;
}

/// The troop or soldier, unless it is missing, destroyed or dead.
template <class Fighter>
Fighter* Living(const Handle<Fighter>& handle) {
    Fighter* fighter = handle.get();
    return fighter && !fighter->IsDead() ? fighter : nullptr;
}

}  // namespace zorva
