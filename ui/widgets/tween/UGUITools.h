#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace zorva::ui {

/// Static helpers for the scene objects of screens.
class UGUITools {
public:
    /// Nothing for a missing object. See Activate for the mode.
    static void SetActive(engine::GameObject* go, bool state, bool compatibilityMode = true);
    static void SetActiveSelf(engine::GameObject* go, bool state) { Require(go).SetActive(state); }
    /// In compatibility mode, children that are all switched off are activated too, and so on downwards.
    static void Activate(engine::Transform& t, bool compatibilityMode = false);

    /// The names from the top down to the object, joined by backslashes; empty for null.
    static std::string GetHierarchy(const engine::GameObject* obj);
};

}  // namespace zorva::ui
