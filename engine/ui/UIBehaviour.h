#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva::engine {

class RectTransform;

/// The phases of a canvas update, in order: three for layout, then two for graphics.
enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

/// The base of the components that live on a UI rectangle. Adding one gives its object a RectTransform.
class UIBehaviour : public Behaviour {
public:
    static void Describe(TypeBuilder<UIBehaviour>& type);

    RectTransform* GetRectTransform() const;

    /// Runs once for each phase of the rebuild that the component asked RebuildRegistry for.
    virtual void Rebuild(CanvasUpdate /*phase*/) {}

    // These three reach components that are active and enabled.

    /// The rectangle's size or pivot changed.
    virtual void OnRectTransformDimensionsChange() {}
    /// A canvas on or above the object came, went, or changed its scale or its kind of sorting.
    virtual void OnCanvasHierarchyChanged() {}
    /// A canvas group on or above the object changed what it allows.
    virtual void OnCanvasGroupChanged() {}

protected:
    void OnAttached() override;

    /// Calls a hook on the components of this object and of its descendants.
    void Broadcast(void (UIBehaviour::*hook)());

private:
    friend class RebuildRegistry;

    bool isQueuedForLayout = false;
    bool isQueuedForGraphics = false;
};

/// False for a behaviour that is disabled or inactive.
bool IsLive(const Component& component);

/// Shows `visit` the object's live components that are a `T`, which may be an interface.
template <class T, class Visitor>
void ForEachLive(const GameObject& object, Visitor visit) {
    // By index, since a visitor may add components.
    const auto& components = object.GetAllComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        T* match = dynamic_cast<T*>(components[i].get());
        if (match && IsLive(*components[i])) visit(*match);
    }
}

template <class T>
bool HasLive(const GameObject& object) {
    bool found = false;
    ForEachLive<T>(object, [&](T&) { found = true; });
    return found;
}

/// Stores the value, and tells whether it differs from the one before. Vectors and colours compare exactly.
template <class T>
bool Assign(T& field, const T& value) {
    if constexpr (requires { field.Equals(value); }) {
        if (field.Equals(value)) return false;
    } else {
        if (field == value) return false;
    }
    field = value;
    return true;
}

template <class T>
bool Assign(Handle<T>& field, T* value) {
    // By handle: one to something destroyed reads null, yet differs from null, since what it showed must go.
    return Assign(field, Handle<T>(value));
}

}  // namespace zorva::engine
