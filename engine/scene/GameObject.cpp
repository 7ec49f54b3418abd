/*
 * Creates, finds, activates and destroys game objects together with their components and
 * descendants. Whether an object is active in the hierarchy is a stored flag, worked out from its
 * own switch and its parent's flag. RefreshActivity brings the flags of a subtree up to date first
 * and then lets the affected components run their hooks. Destruction goes through the same path to
 * disable the tree, then ends the life cycles and unlinks the tree, and finally hands the objects
 * to the World.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/ComponentBatch.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

/// Shows the active objects at and below `roots` to `visit`, parents first, until it returns true.
template <class Visitor>
bool VisitActive(const std::vector<Transform*>& roots, const Visitor& visit) {
    // An inactive object ends the search on its branch, since its descendants can't be active
    // either.
    return std::ranges::any_of(roots, [&](Transform* root) {
        GameObject& object = *root->GetGameObject();
        return object.IsActiveInHierarchy() && (visit(object) || VisitActive(root->GetChildren(), visit));
    });
}

template <class Predicate>
GameObject* FindActive(const Predicate& matches) {
    GameObject* found = nullptr;
    VisitActive(Engine::Get<World>().GetAllRoots(), [&](GameObject& object) {
        if (matches(object)) found = &object;
        return found != nullptr;
    });
    return found;
}

/// Whether the object's own path ends with these names; with a leading "/", whether it is exactly these.
bool HasPath(const Transform* transform, std::string_view path) {
    // For "/A/B" the last name must match B, then its parent is tested against "/A" and the parent
    // of that against "". An empty path matches only where there is no transform left, so A has to
    // be a root. For "A/B" the recursion ends at "A", which has no slash, and whatever is above A
    // doesn't matter.
    if (!transform) return path.empty();
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return !path.empty() && transform->GetName() == path;
    return transform->GetName() == path.substr(slash + 1) && HasPath(transform->GetParent(), path.substr(0, slash));
}

}  // namespace

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Base<SceneObject>()
        .Factory(&Create, {"GameObject", nullptr})
        .Named("name", "parent")
        .StaticMethod("Find", &Find)
        .Named("name")
        .StaticMethod("FindWithTag", &FindWithTag)
        .StaticMethod("FindGameObjectsWithTag", &FindGameObjectsWithTag)
        .Property("scene", &GameObject::GetScene)
        .Property("layer", &GameObject::GetLayer, &GameObject::SetLayer)
        .Property("activeSelf", &GameObject::IsActiveSelf)
        .Property("activeInHierarchy", &GameObject::IsActiveInHierarchy)
        .Method("SetActive", &GameObject::SetActive)
        .Named("value")
        .Method("AddComponent", [](GameObject& self, const Type& added) { return self.AddComponent(added); })
        .Named("type");
}

GameObject::GameObject() {
    gameObject = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = Engine::Get<World>().GetActiveScene();
    GameObject* object = CreateDormant(std::move(name), std::make_unique<Transform>(), parent, &scene);
    // Nothing but a new Transform is attached yet, so the flag is set directly and not through
    // RefreshActivity.
    object->isActiveInHierarchy = object->ShouldBeActive();
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

GameObject* GameObject::CreateDormant(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                      Scene* topScene) {
    // Checked before the World adopts anything, so a throw leaves no half-made object behind.
    if (parent) parent->GetGameObject()->CheckAlive();
    GameObject* object = Engine::Get<World>().Adopt(std::unique_ptr<GameObject>(new GameObject));
    object->SetName(std::move(name));
    // Set ahead of Attach, which copies this pointer into the component, so the transform's own
    // pointer leads to itself. Being attached first also puts it at the front of the components,
    // where ReplaceTransform expects it.
    object->transform = transform.get();
    object->Attach(std::move(transform));
    object->transform->Link(parent, topScene);
    object->transform->OnParentSet();
    return object;
}

GameObject* GameObject::Find(std::string_view path) {
    return FindActive([path](const GameObject& object) { return HasPath(object.transform, path); });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindActive([tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitActive(Engine::Get<World>().GetAllRoots(), [&](GameObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

Scene* GameObject::GetScene() const {
    return transform->GetRoot()->scene;
}

bool GameObject::IsTemplate() const {
    const Scene* scene = GetScene();
    return scene && scene->HoldsTemplates();
}

std::string GameObject::GetPath() const {
    // Root A with child B gives "A/B" for B, without a leading slash.
    return transform->parent ? transform->parent->GetGameObject()->GetPath() + "/" + GetName() : GetName();
}

void GameObject::SetLayer(int newLayer) {
    if (layers::Mask(newLayer) == 0) Throw<ArgumentError>("A layer is 0 to 31, not {}", newLayer);
    layer = newLayer;
}

void GameObject::CheckAlive() const {
    if (isBeingDestroyed) Throw<StateError>("\"{}\" is being destroyed", GetName());
}

Component* GameObject::AddComponent(const Type& type) {
    return AddComponent(NewComponent(type));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    CheckAlive();
    const Component& given = Require(component);
    const bool isTransform = dynamic_cast<const Transform*>(&given);
    // Asking for the class of transform that is there, or for a plain Transform, gives the
    // existing one and drops the new. Another transform class takes the old one's place.
    if (isTransform && (typeid(given) == typeid(*transform) || typeid(given) == typeid(Transform))) {
        return transform;
    }
    Component* added = isTransform ? ReplaceTransform(std::move(component)) : Attach(std::move(component));
    // OnAttached comes before SyncLifeCycle, so it precedes Awake on an active object.
    RunHook(*added, "OnAttached", [added] { added->OnAttached(); });
    added->SyncLifeCycle();
    return added;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject = this;
    component->transform = transform;
    return components.emplace_back(std::move(component)).get();
}

Component* GameObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    Transform& old = *transform;
    transform = static_cast<Transform*>(replacement.get());
    transform->gameObject = this;
    // The World takes over the old transform instead of deleting it here, because it is still used
    // below through `old`.
    Engine::Get<World>().Bury(std::exchange(components.front(), std::move(replacement)));
    for (const std::unique_ptr<Component>& component : components) component->transform = transform;
    // Whoever still holds the old transform gets to its replacement through it.
    old.transform = transform;
    transform->TakePlaceOf(old);
    old.MarkDestroyed();
    return transform;
}

void GameObject::RemoveComponent(Component& component) {
    // The component must be one of this object's, since the result of the search is used without a
    // test.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    component.MarkDestroyed();
    Engine::Get<World>().Bury(std::move(*place));
    components.erase(place);
}

void GameObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActivity();
}

bool GameObject::ShouldBeActive() const {
    if (!isActiveSelf || isDormant || isBeingDestroyed) return false;
    // During shutdown an object may stay active or become inactive, but an inactive one can't come
    // alive again.
    if (!isActiveInHierarchy && Engine::Get<World>().IsShuttingDown()) return false;
    // Looks one level up only, so the parent's flag has to be right before its children are asked.
    // A root has no parent to follow and is active unless its scene holds templates.
    return transform->parent ? transform->parent->GetGameObject()->isActiveInHierarchy : !IsTemplate();
}

// Every flag is right before the first hook runs. Each component then compares its state with the flags, which stays
// correct when a hook changes them again.
void GameObject::RefreshActivity() {
    ComponentBatch affected;
    SpreadActivity(affected);
    affected.ForEach([](Component& component) { component.SyncLifeCycle(); });
}

void GameObject::SpreadActivity(ComponentBatch& affected) {
    // Stops where the flag is right already. If A is switched on and its child B is switched off
    // itself, B stays inactive and nothing below B is visited.
    if (isActiveInHierarchy == ShouldBeActive()) return;
    // Flipped before the children are visited, as they read it in ShouldBeActive.
    isActiveInHierarchy = !isActiveInHierarchy;
    ++Transform::hierarchyVersion;
    for (const auto& component : components) affected.Add(component.get());
    for (Transform* child : transform->children) child->GetGameObject()->SpreadActivity(affected);
}

void GameObject::Notify(Scope scope, const char* hookName, void (Component::*hook)()) {
    if (!isActiveInHierarchy) return;
    ComponentBatch receivers;
    Visit(scope, false, [&](Component* component) {
        receivers.Add(component);
        return false;
    });
    receivers.ForEach([&](Component& component) { RunHook(component, hookName, [&] { (component.*hook)(); }); });
}

// The whole tree is disabled, then gets its destruction hooks, and only then do its handles turn null, so the hooks can
// still reach each other's objects.
void GameObject::DestroyNow() {
    if (std::exchange(isBeingDestroyed, true)) return;
    // With isBeingDestroyed set, ShouldBeActive is false, so this switches off the whole tree and
    // OnDisable runs throughout before the first OnDestroy.
    RefreshActivity();
    std::vector<GameObject*> ended;
    EndLifeCycles(ended);

    // Read after the hooks, which may have moved the object, and before Unlink.
    Transform* parent = transform->parent;
    transform->Unlink();
    // Goes by the list of objects whose life cycles ended and not by the tree, so a child that a
    // hook moved away is spared.
    for (GameObject* object : ended) object->Discard();
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::EndLifeCycles(std::vector<GameObject*>& ended) {
    isBeingDestroyed = true;
    ended.push_back(this);
    ComponentBatch own;
    // Listed first, because a hook may remove components from this object while they are being
    // told.
    for (const auto& component : components) own.Add(component.get());
    own.ForEach([](Component& component) { component.EndLifeCycle(); });

    // A hook may have rescued a child by moving it elsewhere.
    for (Transform* child : std::vector(transform->children)) {
        GameObject& object = *child->GetGameObject();
        if (object.transform->parent == transform && !object.isBeingDestroyed) object.EndLifeCycles(ended);
    }
}

void GameObject::Discard() {
    // The components are marked as well as the object, so handles to either read null before the
    // World takes the object back.
    for (const auto& component : components) component->MarkDestroyed();
    MarkDestroyed();
    Engine::Get<World>().Release(*this);
}

EngineObject* GameObject::Duplicate(const Placement& placement) {
    return CloneTree(*this, placement);
}

}  // namespace zorva::engine
