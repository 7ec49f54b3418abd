#pragma once

#include "engine/anim/skeleton/SkeletonGraphic.h"
#include "world/animation/SkeletonSetUp.h"

namespace zorva {

/// A skeleton in a canvas that can also be set up on a worker: before it wakes, or when it gets its data later.
class SkeletonGraphicExt final : public engine::SkeletonGraphic {
public:
    static void Describe(TypeBuilder<SkeletonGraphicExt>& type);

    /// A skeleton that is being overwritten plays on meanwhile.
    std::shared_ptr<SkeletonSetUp> InitializeAsync(bool overwrite = false);
};

}  // namespace zorva
