#pragma once

#include "engine/ui/controls/Toggle.h"
#include "ui/widgets/controls/IEvent.h"
#include "ui/widgets/controls/PublicPress.h"

namespace zorva::ui {

/// The scripts' toggle. Its function gets the owner, the new state and the toggle's object.
class ToggleEx : public PublicPressSender<engine::Toggle>, public IEvent {
public:
    static void Describe(TypeBuilder<ToggleEx>& type);

    void Add(LuaTablePtr owner, LuaFunctionPtr call) override;
    /// Listeners run whatever the flag says; scripts count on that.
    void Set(bool value, bool /*isNotify*/) { SetIsOn(value); }

protected:
    void OnDestroy() override { listener.Release(onValueChanged); }

private:
    ScriptListener listener;
};

class ToggleGroupEx : public engine::ToggleGroup {
public:
    static void Describe(TypeBuilder<ToggleGroupEx>& type);

    /// Switches on the toggle that joined at that place. An index past the last does nothing, a negative one throws.
    /// Listeners run whatever the flag says.
    void NotifyToggleOnByIndex(int index, bool sendCallback);
};

}  // namespace zorva::ui
