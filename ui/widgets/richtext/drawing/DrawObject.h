#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/widgets/richtext/drawing/DrawKey.h"
#include "ui/widgets/richtext/drawing/RenderObject.h"

namespace zorva::ui::richtext {

/// Shows one batch of a label, on a child object of its own. It comes from the DrawFactory, and while it is free it
/// stays, empty, with the label that used it last.
class DrawObject : public RenderObject {
public:
    static void Describe(TypeBuilder<DrawObject>& type);

    virtual DrawType type() const { return DrawType::Default; }

    /// Readies it for the label that it has just been put under.
    void OnInit();
    /// The label calls this every frame.
    virtual void UpdateSelf(float /*deltaTime*/) {}
    /// These two enclose each pass in which the label adds its content. What is being animated keeps its phase.
    virtual void BeginGeometry() {}
    virtual void EndGeometry() {}
    virtual void UpdateMaterial(engine::Material* material) { canvasRenderer().SetMaterial(material, m_Texture.get()); }
    virtual void Release();
    void DestroySelf();

    /// The material before the label's modifiers.
    Handle<engine::Material> srcMat;
    Handle<engine::Texture> m_Texture;
};

/// Hands out draw objects, and keeps a few free ones of each type.
struct DrawFactory {
    static constexpr size_t MaxFreePerType = 11;

    /// Null, with an error in the log, for an unknown type.
    static DrawObject* Create(engine::GameObject& parent, DrawType type);
    static void Free(DrawObject* draw);
};

}  // namespace zorva::ui::richtext
