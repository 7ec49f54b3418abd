/*
 * Answers component searches and delivers messages by name for a game object or one of its
 * components. The type searches and SendMessage go through Visit, the one walk over an object and
 * its children or parents. The scene must not change during that walk, so SendMessage first
 * collects its receivers and calls them once the walk is over. The search by class name looks at
 * the object's own components alone.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentBatch.h"
#include "engine/scene/NamedCall.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

using Scope = SceneObject::Scope;

// The scope is a template argument so that each registered method gets a plain function of its
// own, with the inactive flag left as a trailing argument that can have a default.
template <Scope Where>
Component* FindIn(const SceneObject& object, const Type& type, bool includeInactive) {
    return object.FindComponent(type, Where, includeInactive);
}

template <Scope Where>
std::vector<Component*> FindAllIn(const SceneObject& object, const Type& type, bool includeInactive) {
    return object.FindComponents(type, Where, includeInactive);
}

template <Scope Where>
bool SendTo(const SceneObject& object, std::string_view method, const Value& argument) {
    return object.SendMessage(method, argument, Where);
}

// Climbs the base classes until a null base ends it, so the name of a base class also finds
// components of derived classes.
bool IsNamed(const Type* type, std::string_view name) {
    return type && (type->Name() == name || type->ShortName() == name || IsNamed(type->Base(), name));
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Base<EngineObject>()
        .Property("gameObject", &SceneObject::GetGameObject)
        .Property("transform", &SceneObject::GetTransform)
        .Property("tag", &SceneObject::GetTag, &SceneObject::SetTag)
        .Method("CompareTag", &SceneObject::CompareTag)
        .Method("GetComponent", [](SceneObject& self, const Type& wanted) { return self.FindComponent(wanted); })
        .Method("GetComponent", Overload<std::string_view>(&SceneObject::FindComponent))
        .Method("GetComponentInChildren", &FindIn<Scope::Children>, {false})
        .Method("GetComponentInParent", &FindIn<Scope::Parents>, {false})
        .Method("GetComponents", &FindAllIn<Scope::Self>, {false})
        .Method("GetComponentsInChildren", &FindAllIn<Scope::Children>, {false})
        .Method("GetComponentsInParent", &FindAllIn<Scope::Parents>, {false})
        .Method("SendMessage", &SendTo<Scope::Self>, {nullptr})
        .Method("BroadcastMessage", &SendTo<Scope::Children>, {nullptr})
        .Method("SendMessageUpwards", &SendTo<Scope::Parents>, {nullptr});
}

// The tag is kept by the game object, so its components share one.
const std::string& SceneObject::GetTag() const {
    return Require(gameObject).tag;
}

void SceneObject::SetTag(std::string tag) {
    Require(gameObject).tag = std::move(tag);
}

// The object's own components come first, whether or not it is active, then each child's whole
// subtree before the next child. True means that `visit` stopped the walk.
bool SceneObject::Visit(Scope scope, bool includeInactive, bool (*visit)(Component*, void*), void* context) const {
    const auto visitOwn = [&](const GameObject& object) {
        return std::ranges::any_of(object.components, [&](const auto& each) { return visit(each.get(), context); });
    };
    if (visitOwn(Require(gameObject))) return true;

    if (scope == Scope::Children) {
        for (const Transform* child : GetTransform()->GetChildren()) {
            // The child's own flag is enough on the way down, because an inactive child cuts off
            // everything below it.
            const bool isSearched = includeInactive || child->gameObject->IsActiveSelf();
            if (isSearched && child->Visit(scope, includeInactive, visit, context)) return true;
        }
    } else if (scope == Scope::Parents) {
        for (const Transform* above = GetTransform()->GetParent(); above; above = above->GetParent()) {
            // An inactive parent is only skipped: the walk goes on to the parents above it.
            const bool isSearched = includeInactive || above->gameObject->IsActiveInHierarchy();
            if (isSearched && visitOwn(*above->gameObject)) return true;
        }
    }
    return false;
}

Component* SceneObject::FindComponent(const Type& type, Scope scope, bool includeInactive) const {
    Component* found = nullptr;
    Visit(scope, includeInactive, [&](Component* each) {
        if (each->GetType().Is(type)) found = each;
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> SceneObject::FindComponents(const Type& type, Scope scope, bool includeInactive) const {
    // Filtering afterwards keeps the order of the walk.
    std::vector<Component*> found = All<Component>(scope, includeInactive);
    std::erase_if(found, [&](const Component* each) { return !each->GetType().Is(type); });
    return found;
}

Component* SceneObject::FindComponent(std::string_view typeName) const {
    for (const auto& component : Require(gameObject).components) {
        if (IsNamed(&component->GetType(), typeName)) return component.get();
    }
    return nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument, Scope scope) const {
    ComponentBatch receivers;
    Visit(scope, false, [&](Component* each) {
        // Visit shows the starting object even when it is inactive and judges children by their
        // own flag, so activity in the whole hierarchy is checked here.
        if (each->gameObject->IsActiveInHierarchy() && each->GetType().FindMethod(method)) receivers.Add(each);
        return false;
    });

    const Value* const address = &argument;
    const Arguments arguments(&address, argument.IsAbsent() ? 0 : 1);
    bool isReceived = false;
    receivers.ForEach([&](Component& receiver) {
        // Set before the call, so a receiver whose method throws still counts.
        isReceived = true;
        RunHook(receiver, method, [&] { CallByName(receiver, method, arguments); });
    });
    return isReceived;
}

bool SceneObject::SendMessage(std::string_view method, Scope scope) const {
    return SendMessage(method, Value(), scope);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->IsDestroyed() || object->GetGameObject()->IsTemplate()) return;
    // The root is adopted, so calling this on a nested object keeps its whole tree.
    Engine::Get<World>().GetPersistentScene().Adopt(*object->GetTransform()->GetRoot());
}

}  // namespace zorva::engine
