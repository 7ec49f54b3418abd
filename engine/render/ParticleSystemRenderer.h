#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zorva::engine {

/// One particle as it is drawn.
struct Billboard {
    /// In the object's space.
    Vector3 position;
    float size = 1;
    /// In degrees, clockwise.
    float rotation = 0;
    Color32 color{255, 255, 255, 255};
};

/// Draws squares that face the camera, each showing the whole of the material's texture.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

    /// Filled by whatever simulates the particles; later ones are drawn on top.
    std::vector<Billboard> billboards;

private:
    void FillDrawCall(DrawCall& call, const Camera* camera) override;
    Material* GetDefaultMaterial() const override;

    Mesh mesh;
};

}  // namespace zorva::engine
