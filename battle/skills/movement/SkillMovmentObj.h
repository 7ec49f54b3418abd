#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

/// The path of a dash: out, then back. Owned by the unit's dash component.
struct SkillMovmentObj {
    FixVector2 startPos;
    FixVector2 endPos;
    FixVector2 startPos1;
    FixVector2 endPos1;
    Fix64 speed;
};

}  // namespace zorva::battle
