#pragma once

#include "engine/render/MeshRenderer.h"

namespace zorva {

/// Plays a grid of tiles of its material's texture on a mesh with the corner order of the built-in quad, while a camera
/// sees it. One that does not loop plays once in its life.
class QuadUVAnimation final : public engine::Behaviour, public engine::VisibilityListener {
public:
    static void Describe(TypeBuilder<QuadUVAnimation>& type);

    /// Takes over changed settings.
    void UpdateProperty() { Init(); }

    // In pixels; the start is the first tile's top-left corner, from that of the texture.
    int TileWidth = 128;
    int TileHeight = 128;
    int StartX = 0;
    int StartY = 0;
    int Fps = 30;
    /// The tile of the first frame.
    int OffsetIndex = 0;
    /// Not used.
    int Rows = 1;
    int Cols = 1;
    int TileCount = 1;
    bool IsLoop = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override { isVisible = false; }

    void Init();
    void UpdateFrame();
    engine::Routine Play();

    bool isInizialised = false;
    float deltaFps = 0;
    int frameIndex = 0;
    bool isVisible = false;
    bool isCorutineStarted = false;
    float UVTileWidth = 0;
    float UVTileHeight = 0;
    float UVStartX = 0;
    float UVStartY = 0;
    Handle<engine::Mesh> quadMesh;
};

}  // namespace zorva
