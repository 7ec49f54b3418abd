#pragma once

#include <string>

#include "base/Type.h"
#include "base/pattern/Pattern.h"
#include "engine/scene/Behaviour.h"

namespace zorva::ui {

/// Static helpers for the scene objects of screens.
class UGUITools {
public:
    /// As a layer argument. Any other number outside 0..31 leaves the layer as it is.
    static constexpr int ParentsLayer = -1;

    static void Describe(TypeBuilder<UGUITools>& type);

    // The opening tags that TextEx leaves out when it counts characters. Scripts may replace them.
    static Pattern colorRegex;
    static Pattern colorRegex1;
    static Pattern sizeRegex;

    /// An empty object with a neutral pose; without a parent, at the top of the scene.
    static engine::GameObject* AddChild(engine::GameObject* parent, bool undo = false, int layer = ParentsLayer);
    /// An active copy with a neutral pose.
    static engine::GameObject* AddChild(engine::GameObject& parent, engine::GameObject& original,
                                        int layer = ParentsLayer);
    /// The same, keeping the original's layer.
    static engine::GameObject* AddChild(engine::Transform* parent, engine::GameObject& original);
    /// A child with one component, named after its class.
    static engine::Component* AddChild(engine::GameObject* parent, const Type& componentType);

    template <class T>
    static T* AddChild(engine::GameObject* parent) {
        return static_cast<T*>(AddChild(parent, TypeOf<T>()));
    }
    template <class T>
    static T* AddWidget(engine::GameObject* go, int /*depth*/) {
        return AddChild<T>(go);
    }
    template <class T>
    static T* AddMissingComponent(engine::GameObject& go) {
        return go.GetOrAddComponent<T>();
    }
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        return go ? go->GetComponentInParent<T>(true) : nullptr;
    }

    /// Nothing for a missing object. See Activate for the mode.
    static void SetActive(engine::GameObject* go, bool state, bool compatibilityMode = true);
    static void SetActiveSelf(engine::GameObject* go, bool state) { Require(go).SetActive(state); }
    /// In compatibility mode, children that are all switched off are activated too, and so on downwards.
    static void Activate(engine::Transform& t, bool compatibilityMode = false);
    static void Deactivate(engine::Transform& t) { t.GetGameObject()->SetActive(false); }
    static bool GetActive(const engine::GameObject* go);
    static bool GetActive(const engine::Behaviour* mb);

    /// A transform stands for its object. An object leaves its parent at once, and goes at the end of the frame.
    static void Destroy(engine::EngineObject* obj);
    static void DestroyChildren(engine::Transform& t);

    /// The full name without a leading "UI" or "Engine.".
    static std::string GetTypeName(const Type& type);
    /// The names from the top down to the object, joined by backslashes; empty for null.
    static std::string GetHierarchy(const engine::GameObject* obj);
    /// "Class/method", for logs.
    static std::string GetFuncName(const Value& obj, std::string_view method);

    /// Both ends are included.
    static int RandomRange(int min, int max);
    static void SetClipboard(const std::string& text);
};

}  // namespace zorva::ui
