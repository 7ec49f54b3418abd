/*
 * Steps a mesh's texture coordinates through a grid of tiles while the object is visible. Init
 * turns the pixel settings into fractions of the texture, and the Play routine calls UpdateFrame
 * and waits between frames. Two flags, for visibility and for a running routine, keep a second
 * Play from starting beside the first.
 */
#include "world/map/QuadUVAnimation.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/scene/Routine.h"

namespace zorva {

using namespace engine;

void QuadUVAnimation::Describe(TypeBuilder<QuadUVAnimation>& type) {
    type.Base<Behaviour>()
        .Field("TileWidth", &QuadUVAnimation::TileWidth)
        .Field("TileHeight", &QuadUVAnimation::TileHeight)
        .Field("Fps", &QuadUVAnimation::Fps)
        .Field("StartX", &QuadUVAnimation::StartX)
        .Field("StartY", &QuadUVAnimation::StartY)
        .Field("OffsetIndex", &QuadUVAnimation::OffsetIndex)
        .Field("Rows", &QuadUVAnimation::Rows)
        .Field("Cols", &QuadUVAnimation::Cols)
        .Field("TileCount", &QuadUVAnimation::TileCount)
        .Field("IsLoop", &QuadUVAnimation::IsLoop);
}

void QuadUVAnimation::Awake() {
    Init();
    isInizialised = true;
}

void QuadUVAnimation::OnEnable() {
    if (isInizialised) Init();
    // Enabling starts playback at once, without waiting for a visibility event.
    OnBecameVisible();
}

void QuadUVAnimation::OnDisable() {
    // A stopped routine never reaches its own last line, so the flag must be cleared here or Play
    // could not start again.
    isVisible = isCorutineStarted = false;
    StopAllRoutines();
}

void QuadUVAnimation::OnBecameVisible() {
    isVisible = IsActiveAndEnabled();
    // If the object is hidden and seen again within one wait, the old routine simply carries on.
    if (isVisible && !isCorutineStarted) StartRoutine(Play());
}

void QuadUVAnimation::Init() {
    deltaFps = 1 / static_cast<float>(Fps);
    const Material& material = Require(Require(GetComponent<Renderer>()).GetSharedMaterial());
    const Vector2 textureSize = Require(material.GetMainTexture()).GetSize();
    UVTileWidth = TileWidth / textureSize.x;
    UVTileHeight = TileHeight / textureSize.y;
    UVStartX = StartX / textureSize.x;
    // StartY counts down from the top, while v counts up from the bottom: 128 of 512 pixels gives
    // 0.75.
    UVStartY = 1 - StartY / textureSize.y;
    quadMesh = Require(GetComponent<MeshFilter>()).GetMesh();
}

void QuadUVAnimation::UpdateFrame() {
    if (Cols < 1) Throw<ArgumentError>("The tile grid of \"{}\" has no columns", GetName());
    if (frameIndex >= TileCount) frameIndex = 0;
    // With 4 columns, an offset of 2 and frame 3, the tile is 5, which is column 1 of row 1, both
    // counted from 0.
    const int tile = WrappingAdd(frameIndex++, OffsetIndex);
    const float left = UVStartX + UVTileWidth * static_cast<float>(tile % Cols);
    const float bottom = UVStartY - UVTileHeight * (static_cast<float>(tile / Cols) + 1);
    const float right = left + UVTileWidth;
    const float top = bottom + UVTileHeight;
    const Vector2 uvs[] = {{left, bottom}, {right, top}, {right, bottom}, {left, top}};
    if (quadMesh) quadMesh->SetUVs(0, uvs);
}

Routine QuadUVAnimation::Play() {
    // The index moves on after each frame, so it equals TileCount once the last has been shown. It
    // is not reset when enabled again, so a finished animation stays finished.
    const auto isOver = [this] { return !IsLoop && frameIndex == TileCount; };
    isCorutineStarted = true;
    while (isVisible && !isOver()) {
        UpdateFrame();
        // No wait follows the last frame of an animation that does not loop.
        if (!isOver()) co_await Wait::Seconds(deltaFps);
    }
    isCorutineStarted = false;
}

}  // namespace zorva
