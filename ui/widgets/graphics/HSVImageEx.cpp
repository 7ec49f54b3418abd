/*
 * Chooses between two shared materials and puts the colour adjustment into the image's mesh.
 */
#include "ui/widgets/graphics/HSVImageEx.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"

namespace zorva::ui {

engine::Material* HSVImageEx::GetMaterial() const {
    if (engine::Material* custom = GetCustomMaterial()) return custom;
    const engine::Sprite* shown = GetActiveSprite();
    // A sprite with a separate alpha texture takes the ETC1 material; a custom material has
    // already won over both.
    return shown && shown->GetAlphaTexture() ? _ETC1Material.Get() : _Material.Get();
}

void HSVImageEx::Start() {
    ImageEx::Start();
    // Without this flag the canvas would not hand the second UV channel to the shader.
    if (engine::Canvas* canvas = GetCanvas()) canvas->additionalShaderChannels |= engine::Canvas::TexCoord1;
}

void HSVImageEx::OnPopulateMesh(engine::MeshBuilder& mesh) {
    // Without a sprite, the base chooses between a plain rectangle and nothing.
    GetActiveSprite() ? PopulateImageMesh(mesh, _hsv) : ImageEx::OnPopulateMesh(mesh);
}

void HSVImageEx::Describe(TypeBuilder<HSVImageEx>& type) {
    type.Base<ImageEx>()
        .Property("HSV", &HSVImageEx::GetHSV, &HSVImageEx::SetHSV)
        .Stored()
        .StaticProperty("Material", [] { return _Material.Get(); })
        .StaticProperty("ETC1Material", [] { return _ETC1Material.Get(); })
        .StaticMethod("OnGameRestart", &OnGameRestart);
}

}  // namespace zorva::ui
