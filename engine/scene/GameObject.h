#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace zorva::engine {

class ComponentBatch;

/// A named node of a scene, or of a template, that carries components. Owned by the engine.
class GameObject final : public SceneObject {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    /// An active object: the last child of `parent`, with a neutral local pose, or at the top of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    /// The first active object of that name in any scene. "a/b" is b under any a; "/a" is a top-level a.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* GetTransform() const { return transform; }
    Scene* GetScene() const;
    /// Part of a template: it is never active in the hierarchy and exists to be copied.
    bool IsTemplate() const;
    /// The names from the top of the hierarchy down to this object, joined by "/".
    std::string GetPath() const;

    int GetLayer() const { return layer; }
    /// Throws outside 0..31.
    void SetLayer(int newLayer);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// The hooks that this causes run inside the call, parents before children.
    void SetActive(bool active);

    /// On an active object the creation and enable hooks run inside the call.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    Component* AddComponent(const Type& type);
    /// A transform takes the place of the present one, whose handles become null; if that already is of the given
    /// class, it stays and is returned.
    Component* AddComponent(std::unique_ptr<Component> component);

    /// In the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    GameObject();

    /// An object that is not active in the hierarchy yet, whatever its flags say.
    static GameObject* CreateDormant(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                     Scene* topScene);
    /// Attaches without running any hook.
    Component* Attach(std::unique_ptr<Component> component);
    Component* ReplaceTransform(std::unique_ptr<Component> replacement);
    void RemoveComponent(Component& component);

    /// Throws once destruction has begun.
    void CheckAlive() const;
    bool ShouldBeActive() const;
    void RefreshActivity();
    void SpreadActivity(ComponentBatch& affected);
    /// Calls a hierarchy hook on the components of the active objects in the scope.
    void Notify(Scope scope, const char* hookName, void (Component::*hook)());

    void DestroyNow() override;
    void EndLifeCycles(std::vector<GameObject*>& ended);
    void Discard();
    EngineObject* Duplicate(const Placement& placement) override;

    std::vector<std::unique_ptr<Component>> components;
    std::string tag = "Untagged";
    size_t worldSlot = 0;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    /// The root of a tree that is still being put together.
    bool isDormant = false;
    bool isBeingDestroyed = false;
};

}  // namespace zorva::engine
