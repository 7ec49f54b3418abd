#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::ui {

/// The one material that all graphics share for a shader of the scene's registry (ExtendAssetMono). Kept in a static.
class SharedMaterial {
public:
    explicit SharedMaterial(std::string_view shaderName) : shaderName(shaderName) {}

    /// Makes it when there is none. Null while no registry has the shader.
    engine::Material* Get();
    void Forget() { material.reset(); }

private:
    std::string_view shaderName;
    Handle<engine::Material> material;
};

/// Draws graphics in shades of gray.
struct GrayMaterials {
    static engine::Material* GrayMat() { return _grayMat.Get(); }
    /// For sprites whose alpha is in a texture of its own.
    static engine::Material* GrayMatETC1() { return _grayMatETC1.Get(); }
    /// Not gray is the default material, whatever the graphic had before.
    static void SetGraphicGray(engine::Graphic& graphic, bool isGray);

    static inline SharedMaterial _grayMat{"UI/Gray"};
    static inline SharedMaterial _grayMatETC1{"UI/GrayETC1"};
};

}  // namespace zorva::ui
