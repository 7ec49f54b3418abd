/*
 * Registers the control widgets, the event types they use and the touch event enum, each under a
 * name given as a string. The compiler does not check these strings against the C++ names, so
 * renaming a class leaves its registered name as it was, and a changed string breaks whatever
 * looks the type up by the old one.
 */
#include "ui/widgets/controls/ControlTypes.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/controls/ButtonScale.h"
#include "ui/widgets/controls/DragForwarders.h"
#include "ui/widgets/controls/EventTriggerEx.h"
#include "ui/widgets/controls/InputFieldEx.h"
#include "ui/widgets/controls/LuaEventDelegate.h"
#include "ui/widgets/controls/PointerEvents.h"
#include "ui/widgets/controls/ScrollRectEx.h"
#include "ui/widgets/controls/ToggleEx.h"
#include "ui/widgets/controls/ToggleMirrors.h"
#include "ui/widgets/controls/TouchManager.h"
#include "ui/widgets/controls/UGUIDragDropItem.h"
#include "ui/widgets/controls/UGUILuaToolTips.h"
#include "ui/widgets/controls/ValueControls.h"

namespace zorva::ui {

void RegisterControlWidgetTypes() {
    Register<EventDelegate>("EventDelegate");
    // A nested type is registered with a dot where C++ has two colons.
    Register<EventDelegate::Parameter>("EventDelegate.Parameter");
    // This prefix is unlike that of the widgets below, so a registered name cannot be worked out
    // from the C++ namespace.
    Register<LuaEventDelegate>("GameFrameWork.LuaEventDelegate");
    Register<ButtonEx>("Zorva.UI.ButtonEx");
    Register<ButtonScale>("Zorva.UI.ButtonScale");
    Register<ToggleEx>("Zorva.UI.ToggleEx");
    Register<ToggleGroupEx>("Zorva.UI.ToggleGroupEx");
    Register<ToggleActive>("Zorva.UI.ToggleActive");
    Register<ToggledObjects>("Zorva.UI.ToggledObjects");
    Register<SliderEx>("Zorva.UI.SliderEx");
    Register<ScrollbarEx>("Zorva.UI.ScrollbarEx");
    Register<DropdownEx>("Zorva.UI.DropdownEx");
    Register<InputFieldEx>("Zorva.UI.InputFieldEx");
    Register<ScrollRectEx>("Zorva.UI.ScrollRectEx");
    // This one locks the drag to an axis and can serve several views, while DragScrollRect passes
    // it unchanged to a single target.
    Register<DragParentScrollRect>("Zorva.UI.DragParentScrollRect");
    Register<DragScrollRect>("Zorva.UI.DragScrollRect");
    Register<DragEvent>("Zorva.UI.DragEvent");
    Register<PressEvent>("Zorva.UI.PressEvent");
    Register<EventTriggerEx>("Zorva.UI.EventTriggerEx");
    Register<UEventTriggerListener>("Zorva.UI.UEventTriggerListener");
    Register<UGUIDragDropItem>("Zorva.UI.UGUIDragDropItem");
    Register<UGUILuaToolTips>("Zorva.UI.UGUILuaToolTips");
    Register<TouchManager>("TouchManager");
    // The enumerators are listed by hand, so a new one needs its own entry here before it can be
    // found by name.
    RegisterEnum<eTouchEventType>("eTouchEventType", {{"Down", eTouchEventType::Down},
                                                      {"Up", eTouchEventType::Up},
                                                      {"Tap", eTouchEventType::Tap},
                                                      {"Swipe", eTouchEventType::Swipe},
                                                      {"Old", eTouchEventType::Old},
                                                      {"Expired", eTouchEventType::Expired},
                                                      {"Inactive", eTouchEventType::Inactive},
                                                      {"Update", eTouchEventType::Update}});
}

}  // namespace zorva::ui
