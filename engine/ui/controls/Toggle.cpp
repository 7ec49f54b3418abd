/*
 * Keeps an on/off flag, shows it through the alpha of a mark, and lets a group make its members
 * exclude one another. Switch decides what a request comes to under the group's rules, while Store
 * writes the flag, updates the mark and notifies without asking the group. Toggles join the
 * group's list when enabled and leave it when disabled. Listeners may change toggles in the middle
 * of a switch, so the state is checked again after they have run.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {

Graphic* Toggle::GetGraphic() const {
    return graphic.get();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic = value;
    ShowMark();
}

ToggleGroup* Toggle::GetGroup() const {
    return group.get();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group == value) return;
    // Must come before the assignment, since LeaveGroup works on the current group.
    LeaveGroup();
    group = value;
    JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (TakesInput()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // ShowMark does nothing on an inactive object, so the mark may be out of date here.
    ShowMark();
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Switch(bool value, bool notify) {
    if (value == isOn) return;
    if (!group || !group->IsActiveAndEnabled() || !IsActiveAndEnabled()) return Store(value, notify);
    // Without allowSwitchOff this stores true over true, which changes nothing and notifies
    // nobody.
    if (!value) return Store(!group->allowSwitchOff, notify);

    // The others hear first, and see this one on already. One of their listeners may switch it off again.
    Store(true, false);
    group->SwitchOffAllBut(this, notify);
    if (notify && isOn && !IsDestroyed()) onValueChanged.Invoke(true);
}

void Toggle::Store(bool value, bool notify) {
    if (!Assign(isOn, value)) return;
    ShowMark();
    if (notify && !GetGameObject()->IsTemplate()) onValueChanged.Invoke(value);
}

void Toggle::ShowMark() {
    if (graphic && GetGameObject()->IsActiveInHierarchy()) graphic->GetCanvasRenderer()->SetAlpha(isOn ? 1 : 0);
}

void Toggle::JoinGroup() {
    if (!group || !IsActiveAndEnabled()) return;
    group->toggles.emplace_back(this);
    // A toggle that is already on when it joins wins: if A is on and B joins switched on, A goes
    // off and its listeners hear of it.
    if (isOn && group->IsEnabled()) group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (group) std::erase(group->toggles, this);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>().Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    type.Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic).Stored();
    type.Property("group", &Toggle::GetGroup, &Toggle::SetGroup).Stored();
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn).Stored();
    type.Field("onValueChanged", &Toggle::onValueChanged);
}

Toggle* ToggleGroup::GetActiveToggle() const {
    const auto found = std::ranges::find(toggles, true, [](const Handle<Toggle>& toggle) { return toggle->IsOn(); });
    return found != toggles.end() ? found->get() : nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, because a listener may enable or disable toggles and so change the group's own
    // list.
    for (const Handle<Toggle>& toggle : std::vector(toggles)) {
        if (kept && !kept->IsOn()) return;  // A listener has chosen another.
        // Calls Store and not Switch, so allowSwitchOff does not hold this back; SetAllTogglesOff
        // can leave every toggle off.
        if (toggle && toggle != kept) toggle->Store(false, notify);
    }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<Behaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("GetActiveToggle", &ToggleGroup::GetActiveToggle)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, {true});
}

}  // namespace zorva::engine
