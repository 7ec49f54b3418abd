#pragma once

#include <array>

#include "engine/math/Vector3.h"

namespace zorva::engine {
class MeshFilter;
}

/// A bullet's trail: two crossed ribbons, in a mesh that belongs to the filter.
namespace zorva::bullet_tail {

inline constexpr int SlotCount = 8;
/// Points of the world, from the far end to the bullet.
using Trail = std::array<engine::Vector3, SlotCount>;

void Build(engine::MeshFilter& tail);
/// Lays the ribbons along the trail, in place.
void Lay(engine::MeshFilter& tail, const Trail& trail);

}  // namespace zorva::bullet_tail
