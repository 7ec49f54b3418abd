#pragma once

#include "base/Object.h"

// The flat functions that LuaManager offers to scripts. They take and give plain numbers where they can, and do several
// steps in one call, which spares the conversions of going through the engine's classes.

namespace zorva {

class LuaManager;

void DescribeTransformHelpers(TypeBuilder<LuaManager>& type);
void DescribeRectHelpers(TypeBuilder<LuaManager>& type);
/// Components, activity, layers and copies.
void DescribeObjectHelpers(TypeBuilder<LuaManager>& type);
/// Images, sprites and fonts.
void DescribeGraphicHelpers(TypeBuilder<LuaManager>& type);
/// Tweens, particles, ray casts, memory, the main-thread dispatcher and crash reports.
void DescribeServiceHelpers(TypeBuilder<LuaManager>& type);

}  // namespace zorva
