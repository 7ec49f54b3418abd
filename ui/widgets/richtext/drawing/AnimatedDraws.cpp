/*
 * Remakes the meshes of draw objects whose content changes with time: lines that grow, cartoons
 * and late pictures. `UpdateSelf` moves the state on and, if something else should show, registers
 * for a rebuild, which comes back through `Rebuild` to `Refill`. A layout pass skips the registry:
 * `BeginGeometry` drops the old content, the label adds the new, and `EndGeometry` refills at
 * once. Progress survives such a pass and is reset by `Release`.
 */
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/RebuildRegistry.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/drawing/RenderEntries.h"

namespace zorva::ui::richtext {

using engine::MeshBuilder;

void AnimatedDraw::Rebuild(engine::CanvasUpdate phase) {
    if (phase == engine::CanvasUpdate::PreRender) Refill();
}

void AnimatedDraw::RequestRebuild() {
    engine::RebuildRegistry::RegisterForGraphicRebuild(*this);
}

// A line that can't be seen is left out, or the reveal would spend time on it before the next one.
void OutlineDraw::AddLine(const DynamicLine& line) {
    if (line.color.a <= BaseData::Transparent || line.width <= 0) return;
    lines.push_back(line);
    maxWidth += line.width;
}

void OutlineDraw::UpdateSelf(float deltaTime) {
    AnimatedDraw::UpdateSelf(deltaTime);
    if (currentWidth >= maxWidth) return;
    Reveal(deltaTime);
    RequestRebuild();
}

void OutlineDraw::Reveal(float seconds) {
    float end = 0;
    for (const DynamicLine& line : lines) {
        end += line.width;
        if (currentWidth >= end) continue;
        const auto speed = static_cast<float>(line.dynSpeed);
        const float needed = (end - currentWidth) / speed;
        if (needed >= seconds) {
            currentWidth += seconds * speed;
            return;
        }
        // Set to the sum, not added to, so that rounding can't keep it short of `maxWidth`, which
        // is summed in the same order.
        currentWidth = end;
        seconds -= needed;
    }
}

void OutlineDraw::Refill() {
    MeshBuilder& mesh = Tools::vertexHelper();
    float remaining = currentWidth;
    for (const DynamicLine& line : lines) {
        if (remaining <= 0) break;
        Tools::AddWithEffect(mesh, line.effect, [&](MeshBuilder& own) {
            Tools::AddLine(own, line.leftPos, line.uv, std::min(line.width, remaining), line.height, line.color);
        });
        remaining -= line.width;
    }
    FillMesh(mesh);
}

void OutlineDraw::BeginGeometry() {
    lines.clear();
    maxWidth = 0;
}

void OutlineDraw::UpdateMaterial(engine::Material* material) {
    AnimatedDraw::UpdateMaterial(material);
    GetTransform()->SetAsLastSibling();
}

void OutlineDraw::Release() {
    AnimatedDraw::Release();
    BeginGeometry();
    currentWidth = 0;
}

void SpriteQuad::Gen(MeshBuilder& mesh, engine::Vector4 uv) const {
    mesh.AddQuad(leftPos, leftPos + size, color, uv.XY(), uv.ZW(), uv);
}

void ImageDraw::UpdateSelf(float deltaTime) {
    AnimatedDraw::UpdateSelf(deltaTime);
    if (const engine::Sprite* image = CurrentImage(); image && shown != image) RequestRebuild();
}

void ImageDraw::Refill() {
    engine::Sprite* image = CurrentImage();
    if (!image) return;
    MeshBuilder& mesh = Tools::vertexHelper();
    for (const SpriteQuad& quad : mData) quad.Gen(mesh, image->GetOuterUV());
    FillMesh(mesh);
    // Without this, `UpdateSelf` would ask for a rebuild every frame.
    shown = image;
    m_Texture = image->GetTexture();
    // The next image may lie in another texture, so the renderer gets it along with the new UVs.
    canvasRenderer().SetTexture(m_Texture.get());
}

void ImageDraw::Release() {
    AnimatedDraw::Release();
    mData.clear();
    shown.reset();
}

void CartoonDraw::UpdateSelf(float deltaTime) {
    // The frame moves on first, so that the base sees the new image in the same call.
    if (cartoon) UpdateAnim(deltaTime);
    ImageDraw::UpdateSelf(deltaTime);
}

// With delays of 0.1, 0.2 and 0.1, frame 1 shown for 0.05 and 0.5 seconds passing, 0.55 wraps to
// 0.15: the cartoon has gone round once and is in frame 1 again.
void CartoonDraw::UpdateAnim(float deltaTime) {
    const std::vector<Cartoon::Frame>& frames = cartoon->frames;
    const auto delayOf = [&](size_t index) { return std::max(0.0f, frames[index].delay); };
    float cycle = 0;
    for (size_t i = 0; i < frames.size(); ++i) cycle += delayOf(i);
    // Also covers a cartoon without frames, for which the remainders below would divide by zero.
    if (cycle <= 0) return;

    // Whole cycles change nothing, and a long pause counts as a second.
    mDelta = std::fmod(mDelta + std::min(deltaTime, 1.0f), cycle);
    // The first remainder brings back an index left by a cartoon with more frames.
    for (frameIndex %= frames.size(); mDelta >= delayOf(frameIndex); frameIndex = (frameIndex + 1) % frames.size())
        mDelta -= delayOf(frameIndex);
}

engine::Sprite* CartoonDraw::CurrentImage() const {
    return cartoon && frameIndex < cartoon->frames.size() ? cartoon->frames[frameIndex].Image() : nullptr;
}

void CartoonDraw::Release() {
    ImageDraw::Release();
    cartoon.reset();
    frameIndex = 0;
    mDelta = 0;
}

void ISpriteDraw::Release() {
    ImageDraw::Release();
    sprite = {};
}

}  // namespace zorva::ui::richtext
