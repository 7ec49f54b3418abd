#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

/// The client's source of chance, for looks only: a battle has its own. Any thread may draw. It is seeded differently
/// in each process until `Seed` is called; the same seed gives the same draws on every platform.
namespace zorva::engine::random {

void Seed(int32_t seed);

/// In 0..1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` is excluded, also when it is the smaller; equal ends give `min`.
int32_t Range(int32_t min, int32_t max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace zorva::engine::random
