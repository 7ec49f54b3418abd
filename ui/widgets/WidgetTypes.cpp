#include "ui/widgets/WidgetTypes.h"

#include "scripting/components/ScriptComponentTypes.h"
#include "ui/widgets/controls/ControlTypes.h"
#include "ui/widgets/tween/TweenTypes.h"

namespace zorva::ui {

void RegisterWidgetTypes() {
    RegisterScriptComponentTypes();
    RegisterControlWidgetTypes();
    RegisterTweenWidgetTypes();
}

}  // namespace zorva::ui
