#pragma once

#include "engine/render/Mesh.h"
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
    /// What `quad` was built from.
    struct Look {
        int spriteId = 0;
        Color32 color;
        bool flipX = false;
        bool flipY = false;

        bool operator==(const Look&) const = default;
    };

    const Mesh* GetMeshFor(const Camera* camera) override;
    Material* GetDefaultMaterial() const override;
    void Amend(DrawCall& call) const override;

    Look built;
    Mesh quad;
};

}  // namespace zorva::engine
