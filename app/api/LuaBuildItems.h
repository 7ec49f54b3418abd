#pragma once

#include "engine/physics/Physics.h"
#include "scripting/components/LuaItems.h"

namespace zorva {

/// A building of the city. With a collider next to it, its script also gets "OnMouseDown", "OnMouseUp", "OnMouseClick"
/// and "OnMouseOut", except while the pointer is over the UI or the map is being dragged or pinched.
class LuaBuildItems final : public LuaItems, public engine::ColliderPointerListener {
public:
    static void Describe(TypeBuilder<LuaBuildItems>& type);

    /// Throws unless the scripts' "CityData.isMove" is a boolean.
    void OnColliderPointer(engine::ColliderPointerEvent event) override;
};

}  // namespace zorva
