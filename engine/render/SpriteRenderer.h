#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zorva::engine {

/// Draws a sprite in its object's xy plane, with its pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Handle<Sprite> sprite;
    Color color = Color::White;
    bool flipX = false;
    bool flipY = false;

private:
    void FillDrawCall(DrawCall& call, const Camera* camera) override;
    Material* GetDefaultMaterial() const override;
};

}  // namespace zorva::engine
