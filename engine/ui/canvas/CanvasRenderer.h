#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"
#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {

class Graphic;
class Material;
class Mesh;
class MeshBuilder;
class Texture;

/// The mesh of one UI object and what it is drawn with. A graphic fills the one on its object. One that is filled
/// by hand is masked like any other, and clipped and culled with the nearest graphic above it.
class CanvasRenderer final : public UIBehaviour {
public:
    /// Whether the mesh's shape masks the renderers below it, and whether it shows itself too.
    enum class MaskRole { None, Hidden, Shown };

    static void Describe(TypeBuilder<CanvasRenderer>& type);

    /// Both copy the geometry; null clears it.
    void SetMesh(const MeshBuilder& mesh);
    void SetMesh(const Mesh* mesh);
    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const uint32_t> GetIndices() const { return indices; }

    /// Without a material nothing is drawn. Without a texture the material's own is used.
    void SetMaterial(Material* newMaterial, Texture* newTexture);
    void SetTexture(Texture* value);
    /// For a texture that has no alpha of its own.
    void SetAlphaTexture(Texture* value);
    Material* GetMaterial() const;
    Texture* GetTexture() const;
    Texture* GetAlphaTexture() const;

    /// Multiplies the vertex colours, without a rebuild of the graphic.
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    bool IsCulled() const { return isCulled; }
    void SetCulled(bool culled) { Change(isCulled, culled); }
    /// In the root canvas's space.
    const std::optional<Rect>& GetClipRect() const { return clipRect; }
    void SetClipRect(std::optional<Rect> rect) { Change(clipRect, rect); }

    /// Drops the mesh, the material and the textures, and resets the colour and alpha.
    void Clear();

    /// The graphic that fills it, while that is enabled.
    Graphic* GetGraphic() const { return graphic; }
    void SetGraphic(Graphic* value) { ChangeStructure(graphic, value); }
    MaskRole GetMaskRole() const { return graphic ? maskRole : MaskRole::None; }
    void SetMaskRole(MaskRole role) { ChangeStructure(maskRole, role); }
    bool IsMaskable() const { return isMaskable; }
    void SetMaskable(bool maskable) { ChangeStructure(isMaskable, maskable); }

    /// Changes with everything that shows.
    uint32_t GetVersion() const { return version; }

protected:
    void OnEnable() override { MarkStructureChanged(); }
    void OnDisable() override { MarkStructureChanged(); }

private:
    static void MarkStructureChanged();
    void SetGeometry(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices);

    template <class Field, class Given>
    void Change(Field& field, const Given& value) {
        if (Assign(field, value)) ++version;
    }
    template <class Field>
    void ChangeStructure(Field& field, const Field& value) {
        if (Assign(field, value)) MarkStructureChanged();
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Handle<Material> material;
    Handle<Texture> texture;
    Handle<Texture> alphaTexture;
    Color color = Color::White;
    std::optional<Rect> clipRect;
    Graphic* graphic = nullptr;
    MaskRole maskRole = MaskRole::None;
    uint32_t version = 0;
    bool isCulled = false;
    bool isMaskable = true;
};

}  // namespace zorva::engine
