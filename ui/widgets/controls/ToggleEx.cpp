/*
 * Binds a script function to a toggle's changes, and lets scripts switch on a member of a toggle
 * group by its index.
 */
#include "ui/widgets/controls/ToggleEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void ToggleEx::Add(LuaTablePtr owner, LuaFunctionPtr call) {
    listener.Listen(onValueChanged, std::move(owner), std::move(call), GetGameObject());
}

void ToggleEx::Describe(TypeBuilder<ToggleEx>& type) {
    type.Base<engine::Toggle>()
        .Property("value", &ToggleEx::IsOn)
        .Method("Add", &ToggleEx::Add)
        .Named("owner", "call")
        .Method("Set", &ToggleEx::Set, {true})
        .Named("value", "isNotify");
    // Adds the inherited press members, so scripts can set the type that is sent or turn the
    // sending off.
    DescribePublicPress(type);
}

void ToggleGroupEx::NotifyToggleOnByIndex(int index, bool) {
    // The size is signed, so -1 passes this test and reaches `At`. In a group of three, 2 is the
    // last index and 3 is ignored.
    if (index < std::ssize(GetToggles())) At(GetToggles(), index)->SetIsOn(true);
}

void ToggleGroupEx::Describe(TypeBuilder<ToggleGroupEx>& type) {
    type.Base<engine::ToggleGroup>().Method("NotifyToggleOnByIndex", &ToggleGroupEx::NotifyToggleOnByIndex, {true});
}

}  // namespace zorva::ui
