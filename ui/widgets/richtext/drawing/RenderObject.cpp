/*
 * Gives a label's draw object its canvas renderer, which is looked up or added on first use and
 * kept in a handle that the other methods share.
 */
#include "ui/widgets/richtext/drawing/RenderObject.h"

#include "base/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "ui/widgets/richtext/Tools.h"

namespace zorva::ui::richtext {

engine::CanvasRenderer& RenderObject::canvasRenderer() {
    if (!m_CanvasRender) m_CanvasRender = GetGameObject()->GetOrAddComponent<engine::CanvasRenderer>();
    return *m_CanvasRender;
}

// Compares with the previous fill: of the fills cut, cut, whole, cut, the first and the last are
// logged. The parent's name is preferred, as it tells which label is meant.
void RenderObject::FillMesh(const engine::MeshBuilder& mesh) {
    if (mesh.WasCut() && !wasMeshCut) {
        const engine::Transform* label = GetTransform()->GetParent();
        engine::LogCutMesh(label ? label->GetName() : GetName());
    }
    wasMeshCut = mesh.WasCut();
    canvasRenderer().SetMesh(mesh);
}

void RenderObject::UpdateRect(engine::Vector2 pos) {
    Tools::UpdateRect(*GetRectTransform(), pos);
}

void RenderObject::OnDisable() {
    // Goes by the handle, so that disabling never adds a renderer. `OnEnable` sets only the
    // rectangle, so the mesh has to be filled again.
    if (m_CanvasRender) m_CanvasRender->Clear();
}

void RenderObject::Describe(TypeBuilder<RenderObject>& type) {
    type.Base<UIBehaviour>()
        .Property("canvasRenderer", [](RenderObject& self) { return &self.canvasRenderer(); })
        .Method("FillMesh", [](RenderObject& self, engine::Mesh* mesh) { self.canvasRenderer().SetMesh(mesh); })
        .Method("UpdateMaterial", [](RenderObject& self, engine::Material* material, engine::Texture* texture) {
            self.canvasRenderer().SetMaterial(material, texture);
        });
}

}  // namespace zorva::ui::richtext
