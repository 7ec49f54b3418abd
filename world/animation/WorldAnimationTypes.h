#pragma once

namespace zorva {

/// Registers the components and records of `world/animation/` and `world/skinning/`.
void RegisterWorldAnimationTypes();

}  // namespace zorva
