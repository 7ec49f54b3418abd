/*
 * Registers the widget types, then extends the description of LuaManager with one group of helpers
 * after another, so that scripts reach them all through that class.
 */
#include "scripting/api/ScriptApiTypes.h"

#include "base/TypeBuilder.h"
#include "scripting/api/ScriptHelpers.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/WidgetTypes.h"

namespace zorva {

void RegisterScriptApiTypes() {
    ui::RegisterWidgetTypes();
    Extend<LuaManager, DescribeTransformHelpers>();
    Extend<LuaManager, DescribeRectHelpers>();
    Extend<LuaManager, DescribeObjectHelpers>();
    Extend<LuaManager, DescribeGraphicHelpers>();
    Extend<LuaManager, DescribeServiceHelpers>();
}

}  // namespace zorva
