/*
 * Lends a component the name of its object, and has its destruction hooks run before the object
 * lets go of it.
 */
#include "engine/scene/Component.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/ComponentBatch.h"
#include "engine/scene/GameObject.h"

namespace zorva::engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Base<SceneObject>();
}

const std::string& Component::GetName() const {
    return Require(GetGameObject()).GetName();
}

void Component::SetName(std::string newName) {
    Require(GetGameObject()).SetName(std::move(newName));
}

void Component::DestroyNow() {
    if (this == GetTransform()) {
        Console::LogError(fmt::format("The transform of \"{}\" can't be destroyed: destroy the object", GetName()));
        return;
    }
    EndLifeCycle();
    // A hook run by EndLifeCycle may itself have destroyed this component or its object. Removing
    // it a second time would look for an entry that is no longer in the object's list.
    if (!IsDestroyed()) GetGameObject()->RemoveComponent(*this);
}

EngineObject* Component::Duplicate(const Placement& placement) {
    return CloneTree(*this, placement);
}

void LogHookError(const Component& component, std::string_view hookName, const std::exception& error) {
    Console::LogException(error,
                          fmt::format("{}.{} of \"{}\"", ClassName(typeid(component)), hookName, component.GetName()));
}

}  // namespace zorva::engine
