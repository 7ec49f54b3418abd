/*
 * Grows object trees in a dormant state. The Add functions create and link objects and record each
 * component in one list, the Notify functions run a hook over that list in the order of adding,
 * and Activate then starts the life cycles. Roots are also kept in a list of their own, which
 * decides what the destructor still has to destroy.
 */
#include "engine/scene/TreeBuilder.h"

#include "base/Type.h"
#include "engine/scene/ComponentBatch.h"

namespace zorva::engine {

std::unique_ptr<Component> NewComponent(const Type& type) {
    // The cast below does no check at run time, so the type must be tested before anything is
    // created.
    if (!type.Is(TypeOf<Component>())) Throw<CastError>("{} is not a component", type.Name());
    return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

TreeBuilder::~TreeBuilder() {
    for (GameObject* root : roots) DestroyImmediate(root);
}

GameObject& TreeBuilder::AddRoot(std::string name, bool isActive, std::unique_ptr<Transform> transform,
                                 Transform* parent) {
    GameObject& root = AddObject(std::move(name), isActive, std::move(transform), parent);
    // Activate clears this mark on the roots alone, so children are not given it here.
    root.isDormant = true;
    return *roots.emplace_back(&root);
}

GameObject& TreeBuilder::AddChild(std::string name, bool isActive, std::unique_ptr<Transform> transform,
                                  GameObject& parent) {
    return AddObject(std::move(name), isActive, std::move(transform), parent.transform);
}

GameObject& TreeBuilder::AddObject(std::string name, bool isActive, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
    GameObject& object = *GameObject::CreateDormant(std::move(name), std::move(transform), parent, &scene);
    object.isActiveSelf = isActive;
    // The transform comes with the object and never passes through AddComponent. Recording it here
    // lets it receive the hooks too, ahead of the object's other components.
    components.push_back(object.transform);
    return object;
}

Component& TreeBuilder::AddComponent(GameObject& object, std::unique_ptr<Component> component) {
    return *components.emplace_back(object.Attach(std::move(component)));
}

void TreeBuilder::NotifyAttached() {
    NotifyAll("OnAttached", &Component::OnAttached);
}

void TreeBuilder::NotifyDeserialized() {
    NotifyAll("OnAfterDeserialize", &Component::OnAfterDeserialize);
}

void TreeBuilder::NotifyAll(const char* hookName, void (Component::*hook)()) {
    for (Component* component : components) {
        // A hook may destroy components that come later in the list, so each one is asked just
        // before its turn.
        if (!component->IsDestroyed()) RunHook(*component, hookName, [&] { (component->*hook)(); });
    }
}

void TreeBuilder::MatchWorldPose(Transform& root, const Transform& model) {
    root.SetPositionAndRotation(model.GetPosition(), model.GetRotation());
    root.SetLossyScale(model.GetLossyScale());
}

// All roots turn active before the first hook, so that each can find the others.
void TreeBuilder::Activate() {
    // Emptying the member before any hook runs takes these trees out of the destructor's reach.
    const std::vector<GameObject*> activated = std::exchange(roots, {});
    ComponentBatch affected;
    for (GameObject* root : activated) {
        root->isDormant = false;
        root->SpreadActivity(affected);
    }
    affected.ForEach([](Component& component) { component.SyncLifeCycle(); });
    for (GameObject* root : activated) {
        // The parent is read after the hooks, so a root that they moved reports to its new parent.
        // Top-level roots have nobody to tell.
        if (Transform* parent = root->transform->parent) parent->NotifyChildrenChanged();
    }
}

}  // namespace zorva::engine
