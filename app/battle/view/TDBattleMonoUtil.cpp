#include "app/battle/view/TDBattleMonoUtil.h"

#include "base/TypeBuilder.h"

namespace zorva {

void TDBattleMonoUtil::Describe(TypeBuilder<TDBattleMonoUtil>& type) {
    type.Base<Behaviour>()
        .Field("renderRoot", &TDBattleMonoUtil::renderRoot)
        .Field("FontSize", &TDBattleMonoUtil::FontSize)
        .Field("BattleID", &TDBattleMonoUtil::BattleID);
}

}  // namespace zorva
