/*
 * Makes each shared gray material on first use and puts it on graphics, choosing by whether an
 * image's sprite has an alpha texture of its own.
 */
#include "ui/widgets/graphics/SharedMaterials.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "resources/ExtendAssetMono.h"

namespace zorva::ui {

engine::Material* SharedMaterial::Get() {
    // A failed lookup is not remembered, so a later call tries again.
    if (!material && ExtendAssetMono::instance) {
        if (engine::Shader* shader = ExtendAssetMono::instance->GetShader(shaderName))
            material = engine::NewAsset<engine::Material>(shader);
    }
    return material.get();
}

void GrayMaterials::SetGraphicGray(engine::Graphic& graphic, bool isGray) {
    if (!isGray) return graphic.SetMaterial(nullptr);
    const auto* image = dynamic_cast<engine::Image*>(&graphic);
    const engine::Sprite* sprite = image ? image->GetSprite() : nullptr;
    graphic.SetMaterial(sprite && sprite->GetAlphaTexture() ? GrayMatETC1() : GrayMat());
}

}  // namespace zorva::ui
