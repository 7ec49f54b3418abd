#pragma once

#include "engine/ui/canvas/CanvasRenderer.h"

namespace zorva::ui::richtext {

/// A canvas renderer that covers its parent and is filled by hand.
class RenderObject : public engine::UIBehaviour {
public:
    static void Describe(TypeBuilder<RenderObject>& type);

    /// Adds one if the object has none.
    engine::CanvasRenderer& canvasRenderer();
    /// Logs once while what it is given stays cut at the mesh's bound.
    void FillMesh(const engine::MeshBuilder& mesh);
    /// Covers the parent, moved by `pos`.
    void UpdateRect(engine::Vector2 pos = {});

protected:
    void OnEnable() override { UpdateRect(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    Handle<engine::CanvasRenderer> m_CanvasRender;
    bool wasMeshCut = false;
};

}  // namespace zorva::ui::richtext
