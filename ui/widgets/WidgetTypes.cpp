/*
 * Registers the widget types by calling one function for each group.
 */
#include "ui/widgets/WidgetTypes.h"

#include "scripting/components/ScriptComponentTypes.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/ControlTypes.h"
#include "ui/widgets/graphics/GraphicTypes.h"
#include "ui/widgets/layout/LayoutTypes.h"
#include "ui/widgets/richtext/RichTextTypes.h"
#include "ui/widgets/tween/TweenTypes.h"

namespace zorva::ui {

void RegisterWidgetTypes() {
    RegisterScriptComponentTypes();
    RegisterLocalizationTypes();
    RegisterGraphicWidgetTypes();
    RegisterControlWidgetTypes();
    RegisterLayoutWidgetTypes();
    RegisterTweenWidgetTypes();
    // A new group of widgets needs its own call in this list, or its types stay unregistered even
    // though they compile.
    richtext::RegisterRichTextTypes();
}

}  // namespace zorva::ui
