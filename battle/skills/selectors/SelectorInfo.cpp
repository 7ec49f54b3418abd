/*
 * Builds a selection from steps and runs them in the order they were added, each working on the
 * cell and unit lists that the earlier ones left. Parse can be repeated, as it empties both lists
 * but keeps steps and parameters.
 */
#include "battle/skills/selectors/SelectorInfo.h"

#include "battle/core/BattleContext.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorSteps.h"

namespace zorva::battle {

namespace {

struct SelectionCount {
    int made = 0;
};

}  // namespace

SelectorInfo::SelectorInfo() {
    // Without a current battle the number stays 0 and no count moves.
    if (BattleContext* battle = BattleContext::CurrentOrNull()) _uid = battle->Scratch<SelectionCount>().made++;
}

SelectorInfo* SelectorInfo::Take() {
    return battle::Take<SelectorInfo>(PoolKey::SelectorInfo);
}

void SelectorInfo::Add(SelectorParseType selectorKey) {
    Trace(TraceId::SelectorInfo_Add, selectorKey);
    List.push_back(&ISelector::Of(static_cast<int>(selectorKey)));
}

void SelectorInfo::Parse() {
    Trace(TraceId::SelectorInfo_Parse);
    listGrid.clear();
    listEntity.clear();
    for (const ISelector* step : List) step->Do(*this);
}

void SelectorInfo::OnPoolReset() {
    Trace(TraceId::SelectorInfo_OnPoolReset);
    static_cast<SelectorParams&>(*this) = {};
    listGrid.clear();
    listEntity.clear();
    List.clear();
    source = nullptr;
    posTypeAry = checkSide = 0;
}

}  // namespace zorva::battle
