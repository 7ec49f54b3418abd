#pragma once

#include "engine/render/MeshRenderer.h"
#include "world/map/TexturePackConfig.h"
#include "world/map/WorldMapBaseQuad.h"

namespace zorva {

/// The base of the quads that are cut from an atlas. Set the fields, then call `ReInit`.
class AtlasQuad : public WorldMapBaseQuad {
public:
    static void Describe(TypeBuilder<AtlasQuad>& type);

    /// Builds the quad afresh. Does nothing without `TexturePackPrefab`.
    virtual void ReInit() = 0;
    /// Empties the mesh and forgets the atlas.
    virtual void Clear();
    /// Takes the material and the description's text from the atlas.
    virtual void InitTexturePackMaterial();

    /// Carries a TexturePackMaterial.
    Handle<engine::GameObject> TexturePackPrefab;
    int PixelsPreUnit = 128;
    /// The point that lies at the object, in pixels from the untrimmed sprite's top-left corner.
    engine::Vector2 SourceOrigin;
    std::shared_ptr<TexturePackConfig> TextureConfig;
    Handle<engine::Material> mat;

protected:
    /// Adds the mesh components, takes the material, and finds the description in the cache or parses it into there.
    void SetUp(Table& cache);
    /// Replaces `mat` by a copy of the same name; by null when it has no shader.
    void UseOwnMaterial();
    /// Null before the set-up, and for an unknown name.
    const TexturePackConfig::Frame* FindFrame(std::string_view name) const;

    Handle<engine::MeshFilter> mf;
    Handle<engine::MeshRenderer> mr;

private:
    /// Its text is the description; thousands of quads must not each copy that.
    Handle<TexturePackMaterial> spriteConfig;
    engine::SharedOrOwn<engine::Material> ownMaterial;
};

/// A ground tile: a diamond two units wide and one tall, whose corners lie at the middles of its frame's edges.
class QuadTile : public AtlasQuad {
public:
    static void Describe(TypeBuilder<QuadTile>& type);

    void ReInit() override;
    /// An unknown frame name leaves the mesh as it is.
    void UpdateMesh();

    std::string TileResName;
    /// Draws it darker.
    bool ShowMask = false;
};

/// A tile with a material of its own.
class UIQuadTile final : public QuadTile {
public:
    static void Describe(TypeBuilder<UIQuadTile>& type);

    void InitTexturePackMaterial() override;
};

}  // namespace zorva
