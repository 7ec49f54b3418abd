#pragma once

#include "engine/ui/graphics/RawImage.h"

namespace zorva::ui {

/// A raw image that can stay invisible until it has a texture.
class RawImageEx : public engine::RawImage {
public:
    static void Describe(TypeBuilder<RawImageEx>& type);

    bool IsEmptyWhenNoTexture = false;

protected:
    void OnPopulateMesh(engine::MeshBuilder& mesh) override;
};

}  // namespace zorva::ui
