#pragma once

#include "engine/scene/SceneObject.h"

namespace zorva::engine {

/// A part of a game object, which owns it. Its constructor runs before it is attached and so must not reach for the
/// object; its destructor runs at the end of the frame in which it was destroyed. Components with a life cycle derive
/// from Behaviour.
class Component : public SceneObject {
public:
    static void Describe(TypeBuilder<Component>& type);

    const std::string& GetName() const final;
    void SetName(std::string newName) final;

protected:
    /// Runs once, also on an inactive object or a template, when the components that came with this one are there too
    /// and before stored members are set: the place to `GetOrAddComponent` what this one can't do without.
    virtual void OnAttached() {}
    /// A template or a copy has had the stored members of all its components set. No creation hook has run yet.
    virtual void OnAfterDeserialize() {}

    /// On active objects only. The first two reach a re-parented object and all its descendants; the third reaches a
    /// parent whose children came, went or changed order.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class TreeBuilder;

    /// Runs the hooks that are due after the object's activity changed.
    virtual void SyncLifeCycle() {}
    /// Runs the hooks that precede destruction; does nothing the second time.
    virtual void EndLifeCycle() {}

    void DestroyNow() final;
    EngineObject* Duplicate(const Placement& placement) final;
};

}  // namespace zorva::engine
