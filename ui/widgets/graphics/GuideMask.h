#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/Raycasting.h"

namespace zorva::ui {

/// The tutorial's cover with a hole around its object, for the mesh filter and renderer of that object to draw. To keep
/// the pointer off all but the hole, give the object a graphic of the cover's size: that is not hit inside the hole.
class GuideMask : public engine::Behaviour, public engine::IRaycastFilter {
public:
    static constexpr float MAX_WIDTH = 3000;
    static constexpr float MAX_HEIGHT = 3000;

    static void Describe(TypeBuilder<GuideMask>& type);

    /// Of the hole. It moves the whole object.
    void SetPosAndSize(float x, float y, float w, float h);
    /// Does nothing before the component has started.
    void UpdateMesh();

    bool IsRaycastLocationValid(const engine::Ray& ray) const override;

    float width = 1500;
    float height = 1500;

protected:
    void Start() override;
    void OnDestroy() override { engine::Destroy(mesh.get()); }

private:
    Handle<engine::Mesh> mesh;
};

}  // namespace zorva::ui
