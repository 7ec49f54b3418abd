/*
 * Ties UI components to the RectTransform of their object and passes hooks down the hierarchy to
 * those that are active and enabled.
 */
#include "engine/ui/UIBehaviour.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {

RectTransform* UIBehaviour::GetRectTransform() const {
    // The unchecked cast relies on OnAttached having put a RectTransform in place.
    return static_cast<RectTransform*>(GetTransform());
}

void UIBehaviour::OnAttached() {
    GetGameObject()->GetOrAddComponent<RectTransform>();
}

void UIBehaviour::Broadcast(void (UIBehaviour::*hook)()) {
    for (UIBehaviour* each : GetComponentsInChildren<UIBehaviour>()) {
        // Activity is tested at each turn, so a component that an earlier hook disabled is
        // skipped.
        if (each->IsActiveAndEnabled()) RunGuarded(each->GetName(), [&] { (each->*hook)(); });
    }
}

bool IsLive(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& type) {
    type.Base<Behaviour>().Property("rectTransform", &UIBehaviour::GetRectTransform);
}

}  // namespace zorva::engine
