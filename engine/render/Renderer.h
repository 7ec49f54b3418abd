#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/SharedOrOwn.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

class Camera;
struct DrawCall;

/// For a component next to a renderer that wants to know when that comes into the view of any camera, or leaves all.
class VisibilityListener {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~VisibilityListener() = default;
};

/// The base of the components that draw a mesh at their object. Sub-mesh i takes material i; further materials draw
/// the last sub-mesh again.
class Renderer : public Behaviour, private Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The materials as they are, which other renderers may use too.
    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& values);

    /// These first replace a shared material by a copy for this renderer alone.
    Material* GetMaterial();
    std::vector<Material*> GetMaterials();
    /// Takes `material` as this renderer's own, so that `GetMaterial` gives it back.
    void SetMaterial(Material* material);

    /// Copies of the values that override the materials'. Null, or an empty block, removes them.
    void SetPropertyBlock(const ShaderProperties* block);
    void GetPropertyBlock(ShaderProperties& block) const { block = properties; }

    std::string GetSortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    /// In the world.
    Bounds GetBounds();
    /// Whether any camera saw it in the frame drawn last.
    bool IsVisible() const { return isVisible; }

    int sortingLayerID = 0;
    int sortingOrder = 0;
    /// Only recorded: no shader reads a lightmap.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives `call` its mesh, or none to draw nothing. It may add textures and a tint, and alter the model matrix,
    /// which starts as the object's. `camera` is null when only the bounds are wanted.
    virtual void FillDrawCall(DrawCall& call, const Camera* camera) = 0;
    /// The material of a renderer that has none.
    virtual Material* GetDefaultMaterial() const { return nullptr; }

private:
    void Submit(RenderQueue& queue) final;
    void OnFrameDrawn() final;
    DrawCall MakeDrawCall(const Camera* camera);
    void SetVisible(bool visible);

    std::vector<SharedOrOwn<Material>> slots;
    ShaderProperties properties;
    bool isVisible = false;
    bool wasSeen = false;
};

}  // namespace zorva::engine
