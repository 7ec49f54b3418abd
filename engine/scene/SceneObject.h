#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "engine/scene/EngineObject.h"

namespace zorva {
class Type;
class Value;
}  // namespace zorva

namespace zorva::engine {

class Component;
class GameObject;

/// What a game object and each of its components can all be asked: the object's transform and tag, its components and
/// those of its relatives, and messages by name.
///
/// `T` in the searches is a component class or any interface that components implement. The object itself is always
/// searched, its relatives only while active unless `includeInactive`. Results are in hierarchy order (upwards for
/// parents). The forms that take a list empty it first, and allocate nothing once it is large enough.
class SceneObject : public EngineObject {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    enum class Scope { Self, Children, Parents };

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const {
        if (!gameObject) ThrowNull(typeid(GameObject*));
        return transform;
    }

    const std::string& GetTag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return GetTag() == tag; }

    template <class T>
    T* GetComponent() const {
        return First<T>(Scope::Self, true);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Scope::Children, includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Scope::Parents, includeInactive);
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Scope::Self, true);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Scope::Children, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return All<T>(Scope::Parents, includeInactive);
    }

    template <class T>
    void GetComponents(std::vector<T*>& results) const {
        Collect(Scope::Self, true, results);
    }
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const {
        Collect(Scope::Children, includeInactive, results);
    }
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<T*>& results) const {
        Collect(Scope::Parents, includeInactive, results);
    }

    /// The same searches by registered class.
    Component* FindComponent(const Type& type, Scope scope = Scope::Self, bool includeInactive = false) const;
    std::vector<Component*> FindComponents(const Type& type, Scope scope = Scope::Self,
                                           bool includeInactive = false) const;
    /// By class name, with or without its namespace.
    Component* FindComponent(std::string_view typeName) const;

    /// Calls the described method of that name on each component of the active objects in the scope, with the argument
    /// if it takes one. An error in one receiver is logged. Tells whether there was any receiver.
    bool SendMessage(std::string_view method, const Value& argument, Scope scope = Scope::Self) const;
    bool SendMessage(std::string_view method, Scope scope = Scope::Self) const;

private:
    friend class GameObject;
    friend class TreeBuilder;

    /// Shows each component to `visit` until that returns true. `visit` must not change the scene.
    bool Visit(Scope scope, bool includeInactive, bool (*visit)(Component*, void* context), void* context) const;

    template <class Visitor>
    void Visit(Scope scope, bool includeInactive, Visitor visitor) const {
        const auto visit = [](Component* each, void* context) { return (*static_cast<Visitor*>(context))(each); };
        Visit(scope, includeInactive, visit, &visitor);
    }

    template <class T>
    T* First(Scope scope, bool includeInactive) const {
        T* found = nullptr;
        Visit(scope, includeInactive, [&](auto* each) { return (found = dynamic_cast<T*>(each)) != nullptr; });
        return found;
    }

    template <class T>
    void Collect(Scope scope, bool includeInactive, std::vector<T*>& results) const {
        results.clear();
        Visit(scope, includeInactive, [&](auto* each) {
            if (T* match = dynamic_cast<T*>(each)) results.push_back(match);
            return false;
        });
    }

    template <class T>
    std::vector<T*> All(Scope scope, bool includeInactive) const {
        std::vector<T*> results;
        Collect(scope, includeInactive, results);
        return results;
    }

    GameObject* gameObject = nullptr;
    /// The object's transform, kept by each component too: frame hooks reach it without touching the object.
    Transform* transform = nullptr;
};

/// Lets the top-level object that this one belongs to survive single scene loads. Null does nothing.
void DontDestroyOnLoad(SceneObject* object);

}  // namespace zorva::engine
