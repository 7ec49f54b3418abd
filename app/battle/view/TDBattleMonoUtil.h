#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

/// Settings of the battle's view that a test scene may carry. No native code reads them.
class TDBattleMonoUtil : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TDBattleMonoUtil>& type);

    Handle<engine::Transform> renderRoot;
    int FontSize = 0;
    int BattleID = 0;
};

}  // namespace zorva
