/*
 * Picks a target by horizontal distance, starts the beetle's skill on it and keeps the sprite
 * turned the right way. `UseNormalSkill` leads: it lets a running attack go on, otherwise waits
 * out the cooldown, calls `SelectedTarget`, confirms the reach with `CheckCanAttack` and starts
 * the skill. The selector made in `Init` supplies the candidates, and `gridSize` limits them. A
 * failed start or a pause ends in `ChangeIdle`, which also turns the beetle back to the right.
 */
#include "battle/units/plants/UnicornHerculesEntity.h"

#include <utility>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/plants/BeetleSkills.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/BaseEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void UnicornHerculesEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::UnicornHerculesEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    m_targetSkill = FirstSkill<UnicornHerculesSkillEntity>();
    // Without the skill there is no reach and no selector; `UseNormalSkill` checks the same
    // pointer and never gets to `SelectedTarget`.
    if (!m_targetSkill) return;
    // The extra 0.1 lets a unit right on the edge count: cells 2 wide give 2 * 2.5 + 0.1 = 5.1.
    gridSize = Battle().Grids->cellX * (Fix64MagicNumber::NUMBER_1P5 + Fix64::One) + Fix64MagicNumber::NUMBER_0P1;
    _selector = AttackSelector::Selector(this, m_targetSkill->TargetParam, m_targetSkill);
}

void UnicornHerculesEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::UnicornHerculesEntity_UseNormalSkill, deltaTime);
    if (!m_targetSkill || IsTransformed()) return;
    if (m_targetSkill->IsAttacking()) {
        m_targetSkill->Update(deltaTime);
        // The pointer is dropped as soon as the target is dead, so the next selection doesn't
        // measure its distance.
        if (m_target && m_target->IsDie) {
            m_target = nullptr;
            ChangeIdle();
        }
        return;
    }
    if (!CheckCanAttackOrMove) return;
    if (m_targetSkill->IsCD) return ChangeIdle();
    SelectedTarget();
    if (!m_target) return;
    // `CheckCanAttack` has to come first: it may clear `m_target`, and the short circuit then
    // keeps the guid from being read through null. A true result from `StartSkill` counts as a
    // failure.
    const bool started = CheckCanAttack() && !m_targetSkill->StartSkill(m_target->Guid);
    if (!started) return ChangeIdle();
    Require(m_tmpSkill).CalCooTime();  // The last normal skill, which is this one unless the beetle has several.
    ChangeFilpX();
    ChangeSkiAnimation(m_targetSkill, m_targetSkill->m_useCount);
}

Fix64 UnicornHerculesEntity::DistanceTo(const BaseEntity& unit) const {
    // Rows play no part; only the horizontal gap counts.
    return Fix64::Abs(WorldPosX() - unit.WorldPosX());
}

/// The nearest unit in reach, or else the nearest obstacle. The old target's distance is the bar to beat, a later unit
/// wins a near tie, and a best distance of zero counts as none.
void UnicornHerculesEntity::SelectedTarget() {
    Trace(TraceId::UnicornHerculesEntity_SelectedTarget);
    Require(_selector).Parse();
    const auto isObstacle = [](BaseEntity* unit) { return unit->SubType() == EntitySubType::Obstacles; };
    // Zero stands for "no bar yet", which is what a missing target or an old obstacle gives.
    Fix64 best = m_target && !isObstacle(m_target) ? DistanceTo(*m_target) : Fix64::Zero;
    m_target = nullptr;
    // Obstacles get their turn only when the first pass found nothing. They are not held to the
    // reach here, so a far one may be chosen and then dropped by `CheckCanAttack`. The bar carries
    // over between the passes.
    for (const bool takesObstacles : {false, true}) {
        for (BaseEntity* unit : _selector->listEntity) {
            const Fix64 distance = DistanceTo(*unit);
            if (isObstacle(unit) != takesObstacles || (!takesObstacles && distance > gridSize)) continue;
            // With a best of 3.00, a unit at 3.005 still wins (2.995 is not above 3.00) and one at
            // 3.02 loses. Each near tie becomes the new bar, so the best can creep upwards. The
            // old target passes its own bar and can be chosen again.
            if (best != Fix64::Zero && distance - Fix64MagicNumber::NUMBER_0P01 > best) continue;
            m_target = unit;
            best = distance;
        }
        if (m_target) return;
    }
}

/// Drops a target that is out of reach.
bool UnicornHerculesEntity::CheckCanAttack() {
    Trace(TraceId::UnicornHerculesEntity_CheckCanAttack);
    if (m_target && DistanceTo(*m_target) > gridSize) m_target = nullptr;
    return m_target != nullptr;
}

void UnicornHerculesEntity::ChangeFilpX() {
    Trace(TraceId::UnicornHerculesEntity_ChangeFilpX);
    Face(m_target && m_target->WorldPosX() < WorldPosX());
}

void UnicornHerculesEntity::Face(bool left) {
    // The view gets a command only when the side really changes.
    if (std::exchange(m_isFlip, left) != left) TaskCommandManager::UpdateFlipX(Guid, left, ViewQueue());
}

void UnicornHerculesEntity::ChangeIdle() {
    Face(false);
    BasePlant::ChangeIdle();
}

void UnicornHerculesEntity::OnPoolDispose() {
    Trace(TraceId::UnicornHerculesEntity_OnPoolDispose);
    // `Init` overwrites this pointer, so the old selector has to be released before the unit is
    // set up again.
    DisposeAndClear(_selector);
}

void UnicornHerculesEntity::OnPoolReset() {
    Trace(TraceId::UnicornHerculesEntity_OnPoolReset);
    m_targetSkill = nullptr;
    m_target = nullptr;
    gridSize = Fix64::Zero;
    m_isFlip = false;
    BasePlant::OnPoolReset();
}

}  // namespace zorva::battle
