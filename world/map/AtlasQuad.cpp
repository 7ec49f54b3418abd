/*
 * Builds map tiles from frames of a texture atlas. ReInit runs SetUp, which fetches the mesh
 * components, takes the material through a virtual step and finds the parsed atlas description in
 * a shared cache; UpdateMesh then looks up the frame by name and writes one quad. UpdateMesh
 * relies on what SetUp stored, so SetUp must come first.
 */
#include "world/map/AtlasQuad.h"

#include "base/TypeBuilder.h"
#include "world/map/QuadMesh.h"

namespace zorva {

using namespace engine;

void AtlasQuad::Describe(TypeBuilder<AtlasQuad>& type) {
    type.Base<WorldMapBaseQuad>()
        .Field("TexturePackPrefab", &AtlasQuad::TexturePackPrefab)
        .Field("PixelsPreUnit", &AtlasQuad::PixelsPreUnit)
        .Field("SourceOrigin", &AtlasQuad::SourceOrigin)
        .Field("mat", &AtlasQuad::mat)
        .Method("ReInit", &AtlasQuad::ReInit)
        .Method("Clear", &AtlasQuad::Clear)
        .Method("InitTexturePackMaterial", &AtlasQuad::InitTexturePackMaterial);
    type.Field("TextureConfig", &AtlasQuad::TextureConfig).Transient();
}

void AtlasQuad::Clear() {
    // Asks for the filter afresh, so this also works before SetUp. With the prefab gone, ReInit
    // does nothing until a new one is set.
    if (MeshFilter* filter = GetComponent<MeshFilter>()) filter->GetMesh()->Clear();
    TexturePackPrefab.reset();
}

void AtlasQuad::InitTexturePackMaterial() {
    spriteConfig = TexturePackPrefab->GetComponent<TexturePackMaterial>();
    mat = spriteConfig->material;
}

void AtlasQuad::SetUp(Table& cache) {
    TextureConfig.reset();
    mf = GetGameObject()->GetOrAddComponent<MeshFilter>();
    mr = GetGameObject()->GetOrAddComponent<MeshRenderer>();
    // Virtual: UIQuadTile puts its own copy into `mat` here. The copy keeps the name, so the cache
    // key below stays the same.
    InitTexturePackMaterial();
    const Value name = mat->GetName();
    // The first quad with a material name parses the text and later ones share the result, so one
    // name must stand for one description.
    if (!cache.Contains(name)) cache.Add(name, std::make_shared<TexturePackConfig>(spriteConfig->textureJsonConfig));
    TextureConfig = SharedFrom(cache.Get(name).As<TexturePackConfig>());
}

void AtlasQuad::UseOwnMaterial() {
    ownMaterial.Share(mat->GetShader() ? mat.get() : nullptr);
    mat = ownMaterial.get() ? ownMaterial.GetOwn() : nullptr;
}

const TexturePackConfig::Frame* AtlasQuad::FindFrame(std::string_view name) const {
    return TextureConfig ? TextureConfig->GetFrameInfoByName(name) : nullptr;
}

void QuadTile::Describe(TypeBuilder<QuadTile>& type) {
    type.Base<AtlasQuad>()
        .Field("TileResName", &QuadTile::TileResName)
        .Field("ShowMask", &QuadTile::ShowMask)
        .Method("UpdateMesh", &QuadTile::UpdateMesh);
}

void QuadTile::ReInit() {
    if (!TexturePackPrefab) return;
    SetUp(Require(configTable));
    UpdateMesh();
}

void QuadTile::UpdateMesh() {
    // Top, left, right, bottom. The texture points below must keep this order: the left corner
    // (-1, 0) takes (0, 0.5), the middle of the frame's left edge.
    constexpr QuadCorners Diamond = {{{0, 0.5f}, {-1, 0}, {1, 0}, {0, -0.5f}}};
    constexpr Color Masked(0.75f, 0.75f, 0.75f);

    const TexturePackConfig::Frame* frame = FindFrame(TileResName);
    if (!frame) return;
    const auto uv = [&](float x, float y) { return TextureConfig->UvOf(*frame, {x, y}); };
    if (mr) mr->SetSharedMaterial(mat.get());
    BuildQuad(*mf->GetMesh(), Diamond, {uv(0.5f, 0), uv(0, 0.5f), uv(1, 0.5f), uv(0.5f, 1)},
              ShowMask ? Masked : Color::White);
}

void UIQuadTile::Describe(TypeBuilder<UIQuadTile>& type) {
    type.Base<QuadTile>();
}

void UIQuadTile::InitTexturePackMaterial() {
    QuadTile::InitTexturePackMaterial();
    UseOwnMaterial();
}

}  // namespace zorva
