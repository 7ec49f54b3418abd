#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/widgets/controls/IEvent.h"
#include "ui/widgets/controls/PublicPress.h"

namespace zorva::ui {

/// The scripts' button. Its function gets the owner and the button's object.
class ButtonEx : public PublicPressSender<engine::Button>, public IEvent {
public:
    static void Describe(TypeBuilder<ButtonEx>& type);

    void Add(LuaTablePtr owner, LuaFunctionPtr call) override;
    /// A button that is not enabled is also gray.
    void SetButtonEnable(bool enable);
    void SetColor(engine::Color color);

protected:
    void OnDestroy() override { listener.Release(onClick); }

private:
    ScriptListener listener;
};

}  // namespace zorva::ui
