/*
 * Gives scripts flat functions on scene objects: finding components, switching activity and
 * layers, copying, destroying children and listening to UI controls. The helpers keep no state of
 * their own; they act on the object passed in and reach its relatives through its transform.
 * DescribeObjectHelpers binds them to LuaManager under the names that scripts use.
 */
#include "app/api/ScriptHelpers.h"
#include "base/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva {

using engine::Component;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// A path that leads to no child gives null, just as a child without such a component does, so the
// caller cannot tell the two apart.
Component* GetComponentViaChildPath(engine::SceneObject& target, std::string_view childPath, const Type& type) {
    const Transform* child = target.GetTransform()->Find(childPath);
    return child ? child->FindComponent(type) : nullptr;
}

void GetComponentsInChildren(engine::SceneObject& target, const Type& type, bool includeInactive, LuaTable& table) {
    // Keys start at 1, as Lua arrays do. The caller's table is not emptied first: three finds fill
    // keys 1 to 3, and an older entry at 4 stays.
    int key = 0;
    for (Component* each : target.FindComponents(type, GameObject::Scope::Children, includeInactive))
        table.Set(++key, each);
}

/// The direct children change in any case.
void ChangeLayer(GameObject& go, int layer, bool isRecursively) {
    go.SetLayer(layer);
    for (const Transform* child : go.GetTransform()->GetChildren()) {
        // Without recursion the walk ends one level down, so grandchildren keep their layer. With
        // it, each child repeats the whole step for its own children.
        isRecursively ? ChangeLayer(*child->GetGameObject(), layer, true) : child->GetGameObject()->SetLayer(layer);
    }
}

// Scripts see this under the same name as ChangeLayer, which takes the number; the name is turned
// into that number here.
void ChangeLayerByName(GameObject& go, std::string_view layerName, bool isRecursively) {
    ChangeLayer(go, engine::layers::NameToLayer(layerName), isRecursively);
}

// Hides by scale and leaves the active flag alone, unlike SetActive. The former scale is not
// remembered: an object scaled to 2 is set to 0 when hidden and to 1 when shown again.
void SetUIActive(GameObject& go, bool isActive) {
    go.GetTransform()->SetLocalScale(isActive ? Vector3::One : Vector3::Zero);
}

GameObject* InitWithPos(GameObject& go, float x, float y, float z) {
    // The copy gets a default rotation, not one read from `go`.
    return engine::Instantiate(&go, {x, y, z}, engine::Quaternion());
}

void DestroyChildren(GameObject& go) {
    // A reference to the transform's own list, not a copy; the loop walks it from the last child
    // to the first.
    const std::vector<Transform*>& children = go.GetTransform()->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) engine::Destroy((*child)->GetGameObject());
}

void RegisterUIEvent(const GameObject* go, LuaFunctionPtr func, LuaTablePtr owner) {
    // A null object, a null function or an object without an IEvent each end in a null control,
    // and the call then does nothing.
    auto* control = go && func ? go->GetComponent<ui::IEvent>() : nullptr;
    if (control) control->Add(std::move(owner), std::move(func));
}

}  // namespace

void DescribeObjectHelpers(TypeBuilder<LuaManager>& type) {
    using engine::SceneObject;
    type.StaticMethod("GetComponent",
                      [](SceneObject& target, const Type& wanted) { return target.FindComponent(wanted); })
        .Named("target", "type")
        .StaticMethod("GetComponentStr",
                      [](SceneObject& target, std::string_view name) { return target.FindComponent(name); })
        .Named("target", "type")
        .StaticMethod("GetComponentViaChildPath", &GetComponentViaChildPath)
        .Named("target", "childPath", "type")
        .StaticMethod("GetComponentsInChildren", &GetComponentsInChildren)
        .Named("target", "type", "includeInactive", "table")
        .StaticMethod("SetActive", [](GameObject& go, bool isActive) { go.SetActive(isActive); })
        .Named("go", "isActive")
        .StaticMethod("SetUIActive", &SetUIActive)
        .Named("go", "isActive")
        .StaticMethod("ChangeLayer", &ChangeLayer, {false})
        .Named("go", "layer", "isRecursively")
        .StaticMethod("ChangeLayer", &ChangeLayerByName, {false})
        .Named("go", "layerName", "isRecursively")
        .StaticMethod("GetSortingLayerID", &engine::SortingLayer::NameToID)
        .Named("name")
        .StaticMethod("InitWithPos", &InitWithPos)
        .Named("go", "x", "y", "z")
        .StaticMethod("InitWithParent",
                      [](GameObject& go, Transform* parent) { return engine::Instantiate(&go, parent); })
        .Named("go", "parent")
        .StaticMethod("DestroyChildren", &DestroyChildren)
        .Named("go")
        .StaticMethod("GetGOFullPath", [](const GameObject* go) { return go ? go->GetPath() : ""; })
        .Named("go")
        .StaticMethod("RegisterUIEvent", &RegisterUIEvent)
        .Named("go", "func", "owner");
}

}  // namespace zorva
