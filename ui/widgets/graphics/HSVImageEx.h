#pragma once

#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/SharedMaterials.h"

namespace zorva::ui {

/// An image whose colours the shader adjusts. The adjustment travels in the vertices, so that images with different
/// ones share a material and are drawn together.
class HSVImageEx : public ImageEx {
public:
    static void Describe(TypeBuilder<HSVImageEx>& type);

    static void OnGameRestart() { _Material.Forget(); }

    /// The turns added to the hue, and the factors of saturation, value and alpha.
    engine::Vector4 GetHSV() const { return _hsv; }
    void SetHSV(engine::Vector4 value) { ChangeVertices(_hsv, value); }

    /// Null while there is no shader registry.
    engine::Material* GetMaterial() const override;

protected:
    void Start() override;
    void OnPopulateMesh(engine::MeshBuilder& mesh) override;

private:
    static inline SharedMaterial _Material{"UI/HSV"};
    static inline SharedMaterial _ETC1Material{"UI/HSV-ETC1"};

    engine::Vector4 _hsv{1, 1, 1, 1};
};

}  // namespace zorva::ui
