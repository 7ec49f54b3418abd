#pragma once

#include <algorithm>
#include <cstddef>

namespace zorva {

/// Gives back what a container holds beyond twice what `needed` asks, so that the memory of a long text or mesh goes
/// when a shorter one takes its place.
template <class Container>
void ReleaseSlack(Container& container, size_t needed) {
    constexpr size_t Small = 256;
    if (container.capacity() > 2 * needed + Small) {
        Container shorter;
        shorter.reserve(needed);
        shorter.assign(container.begin(),
                       container.begin() + static_cast<std::ptrdiff_t>(std::min(needed, container.size())));
        container.swap(shorter);
    }
}

}  // namespace zorva
