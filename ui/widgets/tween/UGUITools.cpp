#include "ui/widgets/tween/UGUITools.h"

#include <algorithm>

namespace zorva::ui {

using engine::GameObject;
using engine::Transform;

void UGUITools::SetActive(GameObject* go, bool state, bool compatibilityMode) {
    if (!go || go->IsDestroyed()) return;
    state ? Activate(*go->GetTransform(), compatibilityMode) : go->SetActive(false);
}

void UGUITools::Activate(Transform& t, bool compatibilityMode) {
    t.GetGameObject()->SetActive(true);
    const auto isOn = [](const Transform* child) { return child->GetGameObject()->IsActiveSelf(); };
    if (!compatibilityMode || std::ranges::any_of(t.GetChildren(), isOn)) return;
    for (Transform* child : std::vector(t.GetChildren())) SetActive(child->GetGameObject(), true);
}

std::string UGUITools::GetHierarchy(const GameObject* obj) {
    if (!obj) return "";
    const Transform* parent = obj->GetTransform()->GetParent();
    return parent ? GetHierarchy(parent->GetGameObject()) + "\\" + obj->GetName() : obj->GetName();
}

}  // namespace zorva::ui
