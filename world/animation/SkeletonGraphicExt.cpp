/*
 * Hands a canvas skeleton to `SkeletonSetUp` as both component and host, with `overwrite` false by
 * default for scripts as well.
 */
#include "world/animation/SkeletonGraphicExt.h"

#include "base/TypeBuilder.h"

namespace zorva {

std::shared_ptr<SkeletonSetUp> SkeletonGraphicExt::InitializeAsync(bool overwrite) {
    return SkeletonSetUp::Begin(*this, *this, overwrite);
}

void SkeletonGraphicExt::Describe(TypeBuilder<SkeletonGraphicExt>& type) {
    type.Base<SkeletonGraphic>().Method("InitializeAsync", &SkeletonGraphicExt::InitializeAsync, {false});
}

}  // namespace zorva
