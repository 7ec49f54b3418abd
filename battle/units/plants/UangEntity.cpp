/*
 * Tracks who is attacking the plant and switches between being attacked, a calm period and
 * healing. `PrevHarm` records an attacker, changes its attribute and stops both timers; `Update`
 * later lets go of attackers that died or turned away, and the last departure starts the calm
 * period that leads to healing. `m_currentAttackers` drives this cycle, while
 * `specialValueEntitisGuids` remembers whose attribute was changed so that it is changed and given
 * back once. The settings come from the first normal skill and must be read in `Init` before any
 * of this has an effect.
 */
#include "battle/units/plants/UangEntity.h"

#include <algorithm>

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/effects/EffectParamParseType.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/plants/ShieldEntity.h"
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

bool UangEntity::AttackerSlots::Contains(int guid) const {
    return std::ranges::any_of(slots, [=](const Slot& slot) { return slot.used && slot.guid == guid; });
}

void UangEntity::AttackerSlots::Add(int guid, ZombieEntity* zombie) {
    // Slots are reused from the back of `freeSlots`: with 2 and 5 free, in that order, the
    // newcomer takes 5. The slot decides the order of later visits, so another choice would change
    // the order of attribute updates.
    if (freeSlots.empty()) return slots.push_back({guid, zombie, true});
    slots[freeSlots.back()] = {guid, zombie, true};
    freeSlots.pop_back();
}

template <class Predicate>
void UangEntity::AttackerSlots::RemoveIf(Predicate letGo) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Skipping unused slots keeps each index in `freeSlots` at most once, which `Empty` relies
        // on when it compares the two sizes. Slots are freed in rising order: if 0, 1 and 2 all go
        // in one pass, the next newcomer gets 2.
        if (!slots[i].used || !letGo(slots[i])) continue;
        slots[i].used = false;
        freeSlots.push_back(i);
    }
}

void UangEntity::AttackerSlots::Clear() {
    slots.clear();
    freeSlots.clear();
}

void UangEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::UangEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    if (!m_normalSkills.empty()) ReadSettings(*m_normalSkills.front());
}

void UangEntity::ReadSettings(const BaseSkill& skill) {
    const auto parameter = [&](int type, int fieldCount) {
        const FieldList* fields = FindEffectParam(skill.m_effectParams, type);
        // The field count must match exactly, or the parameter is ignored and its settings keep
        // their reset values. Regeneration, for example, needs 4 fields, of which 1 to 3 are read.
        return fields && fields->size() == fieldCount ? fields : nullptr;
    };
    if (const FieldList* regeneration = parameter(EffectParamParseType::Regeneration, 4)) {
        m_harmTime = regeneration->Fix(1);
        m_addTime = regeneration->Fix(2);
        m_addValue = regeneration->Fix(3);
    }
    if (const FieldList* thorns = parameter(EffectParamParseType::Thorns, 2)) m_thornsValue = thorns->Fix(1);
    if (const FieldList* mark = parameter(EffectParamParseType::AttackerAttribute, 3)) {
        m_attributeType = mark->Int(1);
        m_minusValue = mark->Fix(2);
    }
}

void UangEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::UangEntity_Update, deltaTime);
    // Forgets a shield that is no longer in the battle, so that the guid doesn't outlive it.
    if (!Battle().GetEntity(shieldEntityGuid)) shieldEntityGuid = -1;
    if (m_isClientRemove) {
        Vanish();
        return RemoveAllSpecialValue(nullptr);
    }
    if (!m_createSkills.empty()) CastCreateSkill();
    if (m_waitMs) CoolSetWaitTime(deltaTime);
    // Read again because the wait may have just ended; then the plant acts in this same update.
    if (m_waitMs) return;

    IsDie = Attributes().isDie();
    if (IsDie) {
        // The plant stays until its death skill is through; only a skill that could not start sets
        // `RemoveState` here.
        if (!RemoveState && UpdateDeath(deltaTime) == DeathSkillStep::FailedToStart) RemoveState = true;
        return;
    }
    if (DoPowSkill(deltaTime) || IsTransformed()) return;
    // Healing comes before letting go, so a calm period that starts in this update loses its first
    // time step in the next one.
    Regenerate(deltaTime);
    if (!m_startHarm) LetGoOfAttackers();
}

void UangEntity::Regenerate(Fix64 deltaTime) {
    if (m_startAddTime) {
        m_currentAddTime -= deltaTime;
        if (m_currentAddTime > Fix64::Zero) return;
        if (m_addValue > Fix64::Zero) UpdateAttribute(AttributeType::HP, Attributes().TotalHp * m_addValue);
        // Adding the interval instead of assigning it keeps the overshoot: with 1000 between heals
        // and -16 left, the next heal is due in 984. The counter starts at zero after a reset, so
        // the first heal comes with the first healing update.
        m_currentAddTime += m_addTime;
    } else if (m_startHarm) {
        m_currentHarmTime -= deltaTime;
        // Healing itself begins in the next update, since the branch above has already been
        // passed.
        m_startAddTime = m_currentHarmTime <= Fix64::Zero;
    }
}

/// Drops the attackers that have died or turned away; with the last one gone the calm period starts.
void UangEntity::LetGoOfAttackers() {
    m_currentAttackers.RemoveIf([this](AttackerSlots::Slot slot) {
        ZombieEntity& zombie = Require(slot.zombie);
        // A dead attacker leaves its slot without getting its attribute back. Its guid stays in
        // the list, where `RemoveAllSpecialValue` passes over units that are not alive.
        if (zombie.IsDie) return true;
        if (zombie.Target && zombie.Target->Guid == Guid) return false;
        if (m_attributeType != NoAttribute) {
            zombie.UpdateAttribute(m_attributeType, -m_minusValue);
            // With the guid gone, a zombie that attacks again gets the change anew, and
            // `RemoveAllSpecialValue` doesn't undo it a second time.
            std::erase(specialValueEntitisGuids, slot.guid);
        }
        return true;
    });
    // Also true for a plant that nobody has attacked yet, so its first calm period starts with its
    // first full update.
    if (!m_currentAttackers.Empty()) return;
    m_startHarm = true;
    m_currentHarmTime = m_harmTime;
}

void UangEntity::PrevHarm(BaseEntity* attacker) {
    Trace(TraceId::UangEntity_PrevHarm);
    // Further hits by a known attacker end here; the timers are already stopped, as they can't
    // start while a slot is in use.
    if (!IsAlive(attacker) || m_currentAttackers.Contains(attacker->Guid)) return;
    m_currentAttackers.Add(attacker->Guid, dynamic_cast<ZombieEntity*>(attacker));
    AddAttackSpecialValue(attacker, true);
    // `m_currentAddTime` is kept, so healing after the next calm period goes on with what was left
    // of the interval.
    m_startAddTime = m_startHarm = false;
}

void UangEntity::AddAttackSpecialValue(BaseEntity* entity, bool) {
    Trace(TraceId::UangEntity_AddAttackSpecialValue);
    // One entry for each unit means one change for each unit, however often this is called.
    if (!entity || std::ranges::count(specialValueEntitisGuids, entity->Guid) != 0) return;
    specialValueEntitisGuids.push_back(entity->Guid);
    if (m_attributeType != NoAttribute) entity->UpdateAttribute(m_attributeType, m_minusValue);
}

/// Also "gives back" the attribute -1 of a plant that has none; the call is in the checksum.
void UangEntity::RemoveAllSpecialValue(BaseEntity*) {
    Trace(TraceId::UangEntity_RemoveAllSpecialValue);
    // By index with the count read once: an attribute change may reach this plant again.
    const auto count = std::ssize(specialValueEntitisGuids);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        BaseEntity* unit = Battle().GetEntity(At(specialValueEntitisGuids, i));
        // HP is left out, so lost or gained hit points are not reversed here.
        if (IsAlive(unit) && m_attributeType != AttributeType::HP)
            unit->UpdateAttribute(m_attributeType, -m_minusValue);
    }
    specialValueEntitisGuids.clear();
}

void UangEntity::Thorns(BaseEntity* attacker, Fix64 harm, TDSkillHarmVo* harmVo) {
    Trace(TraceId::UangEntity_Thorns, harm);
    if (!IsAlive(attacker) || !attacker->CanThorns() || m_normalSkills.empty()) return;
    // With a share of 0.25, harm of 200 sends back 50; a share of zero sends nothing.
    const Fix64 reflected = harm * m_thornsValue;
    if (reflected > Fix64::Zero) DoHarmReport::UpdateTargetHp(attacker, reflected, 1, 0, harmVo);
}

void UangEntity::OnDie() {
    Trace(TraceId::UangEntity_OnDie);
    DisposeShieldEntity();
    BasePlant::OnDie();
}

void UangEntity::DisposeShieldEntity() {
    Trace(TraceId::UangEntity_DisposeShieldEntity);
    // Only marks the shield; its own `Update` sees the flag and makes it vanish. Clearing the guid
    // afterwards makes a second call harmless to any later shield.
    if (auto* shield = CheckedCast<ShieldEntity>(Battle().GetEntity(shieldEntityGuid))) shield->m_isClientRemove = true;
    shieldEntityGuid = -1;
}

void UangEntity::OnPoolReset() {
    Trace(TraceId::UangEntity_OnPoolReset);
    // `ReadSettings` writes only the parameters it finds, so values left here would pass to the
    // next plant whose skill lacks them.
    m_harmTime = m_addTime = m_addValue = m_thornsValue = m_minusValue = Fix64::Zero;
    m_attributeType = NoAttribute;
    m_currentHarmTime = m_currentAddTime = Fix64::Zero;
    m_startHarm = m_startAddTime = false;
    m_currentAttackers.Clear();
    specialValueEntitisGuids.clear();
    BasePlant::OnPoolReset();
}

}  // namespace zorva::battle
