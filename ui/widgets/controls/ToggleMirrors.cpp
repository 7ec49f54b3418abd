/*
 * Shows a toggle's state by switching two lists of objects, one with the state and the other
 * against it. Both components subscribe to the toggle's `onValueChanged` and do the switching
 * through `SwitchAll`. ToggleActive also applies the state once at its start and sets colours,
 * while ToggledObjects acts on changes alone.
 */
#include "ui/widgets/controls/ToggleMirrors.h"

#include "base/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/widgets/UGUITools.h"
#include "ui/widgets/controls/ToggleEx.h"
#include "ui/widgets/graphics/TextEx.h"

namespace zorva::ui {
namespace {

/// On a copy of the list, since activation runs hooks.
void SwitchAll(std::vector<Handle<engine::GameObject>> objects, bool active,
               void (*setActive)(engine::GameObject*, bool)) {
    for (const auto& object : objects) {
        // The test is made at each object's turn, so it also covers a handle that the hooks of an
        // earlier object have emptied.
        if (object) setActive(object.get(), active);
    }
}

}  // namespace

void ToggleActive::Start() {
    // A target that was set beforehand wins. The next line relies on one of the two being there.
    if (!target) target = GetComponent<engine::Toggle>();
    target->onValueChanged.AddCallback(Callback(this, &ToggleActive::Refresh));
    // The event reports changes only, so the state that the toggle already has must be applied
    // here.
    Refresh();
}

void ToggleActive::OnDestroy() {
    // The toggle may sit on another object and be gone first. The callback is built anew from the
    // same object and method, which is what matches it to the one added in `Start`.
    if (target) target->onValueChanged.RemoveCallback(Callback(this, &ToggleActive::Refresh));
}

void ToggleActive::Refresh() {
    // The state is read from the toggle and not taken from the event, so scripts can call this at
    // any time, such as after changing a colour.
    const bool isOn = target->IsOn();
    SwitchAll(Active, isOn, UGUITools::SetActiveSelf);
    SwitchAll(DeActive, !isOn, UGUITools::SetActiveSelf);
    for (const auto& graphic : SetColorObjects) {
        if (graphic) graphic->SetColor(isOn ? ActiveColor : DeActiveColor);
        // For an empty slot the cast gets null and gives null, so the effect colour is skipped
        // too.
        if (auto* label = dynamic_cast<TextEx*>(graphic.get())) {
            if (engine::Assign(label->m_EffectColor, isOn ? ActiveEffectColor : DeActiveEffectColor))
                label->SetVerticesDirty();
        }
    }
}

void ToggleActive::Describe(TypeBuilder<ToggleActive>& type) {
    type.Base<Behaviour>()
        .Field("Active", &ToggleActive::Active)
        .Field("DeActive", &ToggleActive::DeActive)
        .Field("SetColorObjects", &ToggleActive::SetColorObjects)
        .Field("ActiveColor", &ToggleActive::ActiveColor)
        .Field("ActiveEffectColor", &ToggleActive::ActiveEffectColor)
        .Field("DeActiveColor", &ToggleActive::DeActiveColor)
        .Field("DeActiveEffectColor", &ToggleActive::DeActiveEffectColor)
        .Field("target", &ToggleActive::target)
        .Method("Refresh", &ToggleActive::Refresh);
}

void ToggledObjects::Awake() {
    if (target && activate.empty() && deactivate.empty()) {
        (inverse ? deactivate : activate).push_back(target);
    } else {
        // After this, a `target` that is still set is also in one of the lists, and `Toggle` needs
        // to look only at those.
        target = nullptr;
    }
    Require(GetComponent<ToggleEx>()).onValueChanged.AddCallback(Callback(this, &ToggledObjects::Toggle));
}

void ToggledObjects::Toggle(bool isOn) {
    // The callback stays attached while the component is disabled. Changes in that time are
    // dropped and not made up for on enabling.
    if (!IsEnabled()) return;
    // Without captures the lambda converts to the plain function pointer that `SwitchAll` takes.
    const auto setActive = [](engine::GameObject* object, bool active) { UGUITools::SetActive(object, active); };
    SwitchAll(activate, isOn, setActive);
    SwitchAll(deactivate, !isOn, setActive);
}

void ToggledObjects::Describe(TypeBuilder<ToggledObjects>& type) {
    type.Base<Behaviour>()
        .Field("activate", &ToggledObjects::activate)
        .Field("deactivate", &ToggledObjects::deactivate)
        .Field("target", &ToggledObjects::target)
        .Field("inverse", &ToggledObjects::inverse);
}

}  // namespace zorva::ui
