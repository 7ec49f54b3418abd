/*
 * Enters the mesh, post-effect, render-texture, shader and test types in the type registry, each
 * under a text name.
 */
#include "world/render/EffectTypes.h"

#include "base/TypeBuilder.h"
#include "world/render/MeshUtils.h"
#include "world/render/PostEffects.h"
#include "world/render/RenderTextures.h"
#include "world/render/TestComponents.h"

namespace zorva {

void RegisterEffectTypes() {
    Register<MeshUtils>("MeshUtils");
    Register<MeshLightmapSetting>("MeshLightmapSetting");
    Register<PostEffectBase>("PostEffectBase");
    Register<TvInterfereEffect>("TvInterfereEffect");
    Register<WaterWaveEffect>("WaterWaveEffect");
    // The text is separate from the C++ name and the two can differ, as here, where it carries a
    // prefix. Renaming a class therefore needs no change to its text.
    Register<RenderTextureMaker>("Zorva.UI.RenderTextureMaker");
    Register<RenderTexureUtils>("RenderTexureUtils");
    Register<ShaderMotionControl>("ShaderMotionControl");
    RegisterEnum<ShaderPropertyType>("ShaderPropertyType",
                                     {{"Color", ShaderPropertyType::Color}, {"Float", ShaderPropertyType::Float}});
    Register<TestPlayControl>("TestPlayControl");
    Register<TestScript>("TestScript");
}

}  // namespace zorva
