#pragma once

namespace zorva::engine {

/// Registers clips, their players, skinned meshes and the 2D skeleton, with their importers.
void RegisterAnimationTypes();

}  // namespace zorva::engine
