#pragma once

#include "engine/ui/canvas/CanvasRenderer.h"

namespace zorva::ui::richtext {

/// A canvas renderer that covers its parent and is filled by hand.
class RenderObject : public engine::UIBehaviour {
public:
    static void Describe(TypeBuilder<RenderObject>& type);

    /// Adds one if the object has none.
    engine::CanvasRenderer& canvasRenderer();
    void FillMesh(const engine::MeshBuilder& mesh) { canvasRenderer().SetMesh(mesh); }
    /// Covers the parent, moved by `pos`.
    void UpdateRect(engine::Vector2 pos = {});

protected:
    void OnEnable() override { UpdateRect(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    Handle<engine::CanvasRenderer> m_CanvasRender;
};

}  // namespace zorva::ui::richtext
