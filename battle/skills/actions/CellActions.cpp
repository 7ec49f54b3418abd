/*
 * Carries out the actions that need a single cell out of the selected ones: killing what stands
 * there, playing an effect or creating a monster. Init copies the config fields into members, Exe
 * picks the cell and acts on it, and OnPoolReset restores the defaults for the next use. An empty
 * selection makes each Exe return without doing anything.
 */
#include "battle/skills/actions/CellActions.h"

#include <algorithm>

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

void KillAll(const std::vector<BaseEntity*>& units) {
    // Walks from the back, so a unit that drops out of the vector as it dies does not shift those
    // still to be visited.
    for (auto i = std::ssize(units) - 1; i >= 0; --i) {
        BaseEntity* unit = At(units, i);
        unit->UpdateHp(-unit->Hp(), false);
    }
}

}  // namespace

void ActionKill::Exe(std::vector<int>& /*listTarget*/, const std::vector<TDGrid*>& listGrid, SkillAction* /*skill*/) {
    Trace(TraceId::ActionKill_Exe);
    const TDGrid* cell = OwnCell(listGrid);
    if (!cell) return;
    KillAll(cell->Zombies);
    KillAll(cell->Plants);
}

void ActionPlayGlobalEffect::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionPlayGlobalEffect_Init);
    _effectID = param.Text(1);
    if (param.size() > 2) _absGridIndex = param.Int(2);
}

void ActionPlayGlobalEffect::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid,
                                 SkillAction* skill) {
    Trace(TraceId::ActionPlayGlobalEffect_Exe);
    if (listGrid.empty()) return;
    // Only -1, the value when the field is absent, selects the action's own cell. Any other
    // number, 0 included, selects the first cell.
    const TDGrid* cell = _absGridIndex == -1 ? OwnCell(listGrid) : listGrid.front();
    const TDBattleData& battle = Require(skill).Battle();
    const FixVector2 position = battle.Grids->ServerToClientPos(cell->ToFixVector2());
    TaskCommandManager::PlayGlobalEffect(-1, _effectID, position, &listTarget, battle.taskMgr);
}

void ActionPlayGlobalEffect::OnPoolReset() {
    Trace(TraceId::ActionPlayGlobalEffect_OnPoolReset);
    _effectID = {};
    // The default is -1 and not 0, since 0 would send a reused action to the first cell.
    _absGridIndex = -1;
    ActionBase::OnPoolReset();
}

void ActionCreateMonster::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionCreateMonster_Init);
    _monsterID = param.Int(1);
}

void ActionCreateMonster::Exe(std::vector<int>& /*listTarget*/, const std::vector<TDGrid*>& listGrid,
                              SkillAction* skill) {
    Trace(TraceId::ActionCreateMonster_Exe);
    const TDGrid* cell = OwnCell(listGrid);
    if (!cell || cell->hasObstacles) return;
    // `all_of` is true for an empty list, so without the first test a cell with no plants would be
    // refused. One plant that is not alive is enough to let the monster in.
    if (!cell->Plants.empty() && std::ranges::all_of(cell->Plants, IsAlive)) return;
    Require(skill).Battle().CreateEntity(_monsterID, cell->ToFixVector2(), TeamType::Right);
}

void ActionCreateMonster::OnPoolReset() {
    Trace(TraceId::ActionCreateMonster_OnPoolReset);
    _monsterID = 0;
    ActionBase::OnPoolReset();
}

}  // namespace zorva::battle
