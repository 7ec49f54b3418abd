/*
 * Enters the animation and skinning types in the type registry, each under a string name. One
 * public function does it all, running the file-local skinning group first and then the rest. The
 * names are plain literals, so renaming a C++ type does not change its registered name, and a new
 * type stays unregistered until it gets a line here.
 */
#include "world/animation/WorldAnimationTypes.h"

#include "base/TypeBuilder.h"
#include "world/animation/AnimatorControls.h"
#include "world/animation/DynamicBakeMesh.h"
#include "world/animation/IgnoreTimeParticleSystem.h"
#include "world/animation/RendererControls.h"
#include "world/animation/SkeletonAnimationExt.h"
#include "world/animation/SkeletonGraphicExt.h"
#include "world/animation/SpriteAnimator.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {
namespace {

void RegisterSkinningTypes() {
    // The values are listed by hand, so a new enumerator needs its own pair.
    RegisterEnum<GPUSkinningWrapMode>("GPUSkinningWrapMode",
                                      {{"Once", GPUSkinningWrapMode::Once}, {"Loop", GPUSkinningWrapMode::Loop}});
    using Culling = GPUSKinningCullingMode;
    // The alias only shortens the lines; the registered name keeps the enum's own capitals, which
    // differ from those of its neighbours.
    RegisterEnum<Culling>("GPUSKinningCullingMode", {{"AlwaysAnimate", Culling::AlwaysAnimate},
                                                     {"CullUpdateTransforms", Culling::CullUpdateTransforms},
                                                     {"CullCompletely", Culling::CullCompletely}});
    Register<GPUSkinningBone>("GPUSkinningBone");
    Register<GPUSkinningFrame>("GPUSkinningFrame");
    Register<GPUSkinningAnimEvent>("GPUSkinningAnimEvent");
    Register<GPUSkinningClip>("GPUSkinningClip");
    Register<GPUSkinningAnimation>("GPUSkinningAnimation");
    Register<GPUSkinningPlayerJoint>("GPUSkinningPlayerJoint");
    Register<GPUSkinningPlayerMono>("GPUSkinningPlayerMono");
}

}  // namespace

void RegisterWorldAnimationTypes() {
    RegisterSkinningTypes();
    Register<DynamicBakeMesh>("DynamicBakeMesh");
    Register<SpriteAnimator>("SpriteAnimator");
    Register<IgnoreTimeParticleSystem>("IgnoreTimeParticleSystem");
    Register<SkinnedMaterialList>("SkinnedMaterialList");
    Register<AnimatorPlayControl>("AnimatorPlayControl");
    Register<XiaoRenActionControll>("XiaoRenActionControll");
    Register<SetSortingLayer>("SetSortingLayer");
    // An asynchronous operation, not a component, yet registered in the same way.
    Register<SkeletonSetUp>("SkeletonSetUp");
    Register<SkeletonAnimationExt>("SkeletonAnimationExt");
    Register<SkeletonGraphicExt>("SkeletonGraphicExt");
}

}  // namespace zorva
