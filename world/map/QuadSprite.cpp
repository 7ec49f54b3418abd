/*
 * Shows frames of an atlas on a quad and steps through them over time. ReInit chooses the first
 * frame, builds the whole quad and joins or leaves the update manager. From then on UpdateHandler
 * counts the time and has UpdateMesh move just the corners and texture coordinates. The derived
 * sprites vary the visibility test, the material, the tint and the description cache.
 */
#include "world/map/QuadSprite.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "world/map/QuadMesh.h"

namespace zorva {

using namespace engine;

void AnimatedQuad::Describe(TypeBuilder<AnimatedQuad>& type) {
    type.Base<AtlasQuad>()
        .Field("IsCenterSourceOrigin", &AnimatedQuad::IsCenterSourceOrigin)
        .Field("SpriteNames", &AnimatedQuad::SpriteNames)
        .Field("FPS", &AnimatedQuad::FPS)
        .Field("IsLoop", &AnimatedQuad::IsLoop)
        .Field("frameIndex", &AnimatedQuad::frameIndex)
        .Field("currFrameName", &AnimatedQuad::currFrameName)
        .Method("UpdateMesh", &AnimatedQuad::UpdateMesh, {false});
}

void AnimatedQuad::Start() {
    if (!TexturePackPrefab) isAnimation = false;
}

void AnimatedQuad::ReInit() {
    if (!TexturePackPrefab || Require(SpriteNames).empty()) return;
    isAnimation = SpriteNames->size() > 1;
    currFrameName = SpriteNames->front();
    waitTime = 0;
    frameIndex = 0;
    frameTime = 1 / static_cast<float>(FPS);
    SetUp(DescriptionCache());
    // The triangles must be there for later frames even if the atlas lacks the first.
    if (mf->GetMesh()->GetIndices().empty()) BuildQuad(*mf->GetMesh(), {}, {}, color);
    UpdateMesh(true);
    // A single frame needs no updates. Leaving also covers a reused sprite whose earlier names
    // made an animation.
    isAnimation ? WorldMapUpdateManager::AddItem(*this) : WorldMapUpdateManager::RemoveItem(*this);
}

void AnimatedQuad::Clear() {
    AtlasQuad::Clear();
    isAnimation = false;
    WorldMapUpdateManager::RemoveItem(*this);
}

void AnimatedQuad::InitTexturePackMaterial() {
    AtlasQuad::InitTexturePackMaterial();
    ApplyMaterial();
}

void AnimatedQuad::ApplyMaterial() {
    if (mr && mat) mr->SetSharedMaterial(mat.get());
}

void AnimatedQuad::UpdateHandler() {
    if (!isAnimation) return;
    waitTime += Time::GetDeltaTime();
    if (waitTime < frameTime) return;
    // With two looping frames a and b, ReInit shows a, the next steps show a and b, and the third
    // wraps to a. Without a loop the third step stops, and b stays on show.
    if (frameIndex == std::ssize(Require(SpriteNames))) {
        frameIndex = 0;
        isAnimation = IsLoop;
        if (!isAnimation) return;
    }
    // Time beyond the frame's end is dropped: at 0.1 s a frame and 0.06 s an update, the picture
    // changes every 0.12 s.
    waitTime = 0;
    currFrameName = At(*SpriteNames, frameIndex);
    ++frameIndex;
    UpdateMesh();
}

void AnimatedQuad::UpdateMesh(bool isInit) {
    const TexturePackConfig::Frame* frame = FindFrame(currFrameName);
    // A name that the atlas lacks leaves the previous picture in place.
    if (!frame) return;
    if (IsCenterSourceOrigin) SourceOrigin = Vector2(frame->source_w / 2, frame->source_h / 2);

    QuadCorners points;
    QuadCorners uvs;
    for (size_t index = 0; index < points.size(); ++index) {
        // Mirroring swaps the left corners with the right ones, which keeps the winding.
        const Vector2 corner((index >= 2) != isMirrored, index % 2);
        // With source_x 4, w 20 and an origin of 16, x runs from -12 to 8. At 100 pixels a unit
        // that is -0.12 to 0.08, or -0.08 to 0.12 when mirrored. Atlas y points down and mesh y
        // up, hence the minus below.
        const Vector2 pixel =
            Vector2(frame->source_x, frame->source_y) - SourceOrigin + corner * Vector2(frame->w, frame->h);
        points[index] = Vector2(isMirrored ? -pixel.x : pixel.x, -pixel.y) / static_cast<float>(PixelsPreUnit);
        uvs[index] = TextureConfig->UvOf(*frame, corner);
    }
    if (!mf) return;
    isInit ? BuildQuad(*mf->GetMesh(), points, uvs, color) : MoveQuad(*mf->GetMesh(), points, uvs);
}

void QuadSprite::Describe(TypeBuilder<QuadSprite>& type) {
    // Outside C++ the mirror flag goes by the name IsScale, and by IsResve in the bird sprite.
    type.Base<AnimatedQuad>().Field("IsScale", &QuadSprite::isMirrored);
}

void QuadSprite::ReInit() {
    // Emptied before the base runs, so a reused sprite whose first frame is missing does not keep
    // its old picture. The test matches the base's, which would otherwise leave the mesh empty.
    if (mf && TexturePackPrefab && !Require(SpriteNames).empty()) mf->GetMesh()->Clear();
    AnimatedQuad::ReInit();
}

void QuadSprite::UpdateHandler() {
    // The waiting time stands still while unseen, so the animation resumes where it stopped. A
    // sprite without a renderer counts as seen.
    if (!mr || mr->IsVisible()) AnimatedQuad::UpdateHandler();
}

void UIQuadSprite::Describe(TypeBuilder<UIQuadSprite>& type) {
    type.Base<QuadSprite>();
}

void UIQuadSprite::InitTexturePackMaterial() {
    // Skips AnimatedQuad's version, which would apply the material before UseOwnMaterial has run.
    AtlasQuad::InitTexturePackMaterial();
    UseOwnMaterial();
    ApplyMaterial();
}

void BirdEffectQuadSprite::Describe(TypeBuilder<BirdEffectQuadSprite>& type) {
    type.Base<AnimatedQuad>()
        .Field("color", &BirdEffectQuadSprite::color)
        .Field("IsResve", &BirdEffectQuadSprite::isMirrored);
}

Table& BirdEffectQuadSprite::DescriptionCache() const {
    static Table configTable;
    return configTable;
}

}  // namespace zorva
