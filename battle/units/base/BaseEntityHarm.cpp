// How a unit takes harm and buffs, and changes its hit points and attributes.
#include <limits>
#include <utility>

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffTypes.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

namespace {

// Reads a buff's text parameter as a bit mask or switch. It is parsed as 64 bits first, so that
// values out of range can be told apart: 4294967295 passes, while -1 and 4294967296 throw instead
// of wrapping.
std::uint32_t UnsignedParam(const BaseBuff& buff) {
    const std::int64_t number = ParseInt64(Require(buff.BuffLo()).param);
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
        Throw<OverflowError>("The param of buff {} is no unsigned 32-bit number", buff.BuffId());
    }
    return static_cast<std::uint32_t>(number);
}

// Names the attribute types whose losses the hit point lock stops in `UpdateAttribute`.
bool IsHitPointType(int attributeType) {
    return attributeType == AttributeType::HP || attributeType == AttributeType::HP_Pct ||
           attributeType == AttributeType::MaxHp;
}

}  // namespace

void BaseEntity::DoHarm(TDSkillHarmVo* vo) {
    Trace(TraceId::BaseEntity_DoHarm);
    DoHarmReport::DoHarm(vo, TdData);
}

// This hook and the three after it do nothing for a plain unit but write their trace entry;
// subclasses give them an effect.
void BaseEntity::PrevHarm(BaseEntity*) {
    Trace(TraceId::BaseEntity_PrevHarm);
}

void BaseEntity::Thorns(BaseEntity*, Fix64 harm, TDSkillHarmVo*) {
    Trace(TraceId::BaseEntity_Thorns, harm);
}

void BaseEntity::AddAttackSpecialValue(BaseEntity*, bool) {
    Trace(TraceId::BaseEntity_AddAttackSpecialValue);
}

void BaseEntity::RemoveAllSpecialValue(BaseEntity*) {
    Trace(TraceId::BaseEntity_RemoveAllSpecialValue);
}

void BaseEntity::OnAttack(const TDHero* casterHeroLo) {
    Trace(TraceId::BaseEntity_OnAttack);
    if (m_buffManager) m_buffManager->OnAttack(casterHeroLo);
}

bool BaseEntity::CanThorns() const {
    // A value of 1 in the row turns thorns off, and a unit without a row has none.
    return m_tDHeroAttribute && m_tDHeroAttribute->thorns != 1;
}

bool BaseEntity::CanHit() {
    // The order matters beyond speed: `IsInvincible` and `HitCondition` write to the trace, and a
    // dead unit must stop before them. Moving a test changes the checksum.
    return !IsDie && m_tdHero && hitphase != HitPhaseType::EveryNO && !IsInvincible() && HitCondition();
}

bool BaseEntity::HitCondition() {
    Trace(TraceId::BaseEntity_HitCondition);
    return true;
}

bool BaseEntity::IsInvincible() const {
    Trace(TraceId::BaseEntity_IsInvincible);
    // There are two independent sources, the bit mask kept by `SetInvincibleType` and a plain
    // flag; either is enough.
    return m_iInvincible != 0 || IsOnInvincibleState;
}

void BaseEntity::SetInvincibleType(std::uint32_t type, bool active) {
    Trace(TraceId::BaseEntity_SetInvincibleType);
    // Each bit stands for its own source. With bits 1 and 4 set the mask is 5; clearing 4 leaves
    // 1, and the unit stays invincible.
    m_iInvincible = active ? m_iInvincible | type : m_iInvincible ^ type;
}

bool BaseEntity::CheckCanAddBuff(const TDBuff* bufflo) {
    Trace(TraceId::BaseEntity_CheckCanAddBuff);
    return m_buffManager && !IsDie && m_buffManager->CheckCanAddBuff(bufflo);
}

BaseBuff* BaseEntity::AddBuff(const TDBuff* bufflo, int casterGuid, const BuffExtraParam& extra, int bulletGuid) {
    Trace(TraceId::BaseEntity_AddBuff, casterGuid, bulletGuid);
    // Only the manager and death are tested here. Whether the unit accepts this buff is for the
    // caller to ask through `CheckCanAddBuff`, as `TryAddOwnBuff` does. Callers must expect null.
    if (!m_buffManager || IsDie) return nullptr;
    return m_buffManager->AddBuff(bufflo, casterGuid, Guid, extra, bulletGuid, Battle());
}

void BaseEntity::TryAddOwnBuff(const TDBuff* bufflo) {
    // `IsDie` is tested first so that a dead unit does not enter the trace through
    // `CheckCanAddBuff`. The -1 stands in the place of a bullet's guid, as no bullet brought the
    // buff.
    if (!IsDie && CheckCanAddBuff(bufflo)) AddBuff(bufflo, Guid, {.CasterMaxHp = TotalHp()}, -1);
}

void BaseEntity::RemoveBuff(int buffId) {
    Trace(TraceId::BaseEntity_RemoveBuff, buffId);
    if (m_buffManager && !IsDie) m_buffManager->RemoveBuff(buffId);
}

bool BaseEntity::IsCharmed() const {
    return m_buffManager && m_buffManager->isCharm;
}

void BaseEntity::DoBuff(BaseBuff* buff) {
    Trace(TraceId::BaseEntity_DoBuff);
    if (!buff) return;
    if (!buff->IsRemove) {
        // The exchange clears the mark as it reads it, so the view is told of a buff on its first
        // pass only.
        if (std::exchange(buff->IsNewer, false)) TaskCommandManager::AddBuff(Guid, buff, ViewQueue());
        ApplyBuff(*buff);
    } else if (buff->GetLifeType() != BuffLifeType::Once) {
        // The effect is undone and the view told while the manager still holds the buff; it lets
        // go last. A buff of the `Once` kind that is marked for removal skips all of this.
        RvertBuff(buff);
        TaskCommandManager::RemoveBuff(Guid, buff, ViewQueue());
        Require(m_buffManager).RemoveBuffInManager(*buff);
    }
}

void BaseEntity::ApplyBuff(BaseBuff& buff) {
    switch (buff.StateType) {
        // Counts passes, not buffs: one poison that ticks three times adds three. It then goes on
        // to the hit point change like the kinds below.
        case BuffStateType::Poisoning: ++Attributes().poisoningCount; [[fallthrough]];
        case BuffStateType::Cauma:
        case BuffStateType::Remedy:
        case BuffStateType::CasterRemedy: ApplyHpBuff(buff); break;
        case BuffStateType::BuffAtt: ApplyAttributeBuff(buff); break;
        case BuffStateType::Relive: Relive(); break;
        case BuffStateType::Invincible: SetInvincibleType(UnsignedParam(buff), true); break;
        // A parameter of 1 locks; any other valid number unlocks.
        case BuffStateType::LockHp: m_bLockHp = UnsignedParam(buff) == 1; break;
        default:
            // Kinds without an effect of their own still halt the movement when the unit may not
            // act, unless it is flying. `InFlyState` is traced, so it must stay behind the first
            // test.
            if (!CheckCanAttackOrMove && !InFlyState() && m_moveEntity) m_moveEntity->Stop(false);
    }
}

void BaseEntity::ApplyHpBuff(const BaseBuff& buff) {
    // A fixed amount wins, and the share is then ignored.
    if (buff.EffectValueExpr != Fix64::Zero) return UpdateHp(buff.EffectValueExpr, false);
    const Fix64 share = buff.EffectValuePctExpr;
    if (share == Fix64::Zero) return;
    switch (buff.StateType) {
        // Heals by a share of the unit's own total: 0.1 of 1000 gives 100.
        case BuffStateType::Remedy: return UpdateHp(Attributes().TotalHp * share, false);
        case BuffStateType::CasterRemedy: return UpdateHp(buff.m_casterMaxHp * share, false);
        // Poisoning and `Cauma` turn the share into damage, measured by the harm stored in the
        // buff: 0.2 of a harm of 50 changes the hit points by -10.
        default: return UpdateHp(-share * buff.m_harm, false);
    }
}

void BaseEntity::ApplyAttributeBuff(const BaseBuff& buff) {
    // Unlike a hit point buff, this one applies both its fixed value and its share when it has
    // both.
    if (buff.EffectValueExpr != Fix64::Zero) UpdateAttribute(buff.AttrType, buff.EffectValueExpr);
    if (buff.EffectValuePctExpr == Fix64::Zero) return;
    // A share of the maximum heals, although reverting it lowers the maximum.
    UpdateAttribute(buff.AttrType == AttributeType::MaxHp ? AttributeType::HP : buff.AttrType, AttributeShare(buff));
}

/// The buff's share of the attribute's base value; of an attribute without one, the share itself.
Fix64 BaseEntity::AttributeShare(const BaseBuff& buff) const {
    const Fix64 base = Attributes().GetAttributeValueByType(buff.AttrType);
    // With a share of 0.5, a base of 200 gives 100, and a base of zero gives 0.5 itself.
    return base != Fix64::Zero ? base * buff.EffectValuePctExpr : buff.EffectValuePctExpr;
}

void BaseEntity::RvertBuff(BaseBuff* buff) {
    Trace(TraceId::BaseEntity_RvertBuff);
    // Kinds not listed have nothing to take back; healing and damage, for instance, stay.
    switch (Require(buff).StateType) {
        case BuffStateType::BuffAtt: RevertAttributeBuff(*buff); break;
        case BuffStateType::Invincible: SetInvincibleType(UnsignedParam(*buff), false); break;
        case BuffStateType::LockHp: m_bLockHp = false; break;
    }
}

/// Takes back one tick, however many the buff has applied.
void BaseEntity::RevertAttributeBuff(const BaseBuff& buff) {
    // Hit points gained or lost through the buff stay as they are when it ends.
    if (buff.AttrType == AttributeType::HP) return;
    if (buff.EffectValueExpr != Fix64::Zero) UpdateAttribute(buff.AttrType, -buff.EffectValueExpr);
    if (const Fix64 share = AttributeShare(buff); share != Fix64::Zero) UpdateAttribute(buff.AttrType, -share);
}

void BaseEntity::RsetUnlockHp() {
    Trace(TraceId::BaseEntity_RsetUnlockHp);
    m_bLockHp = false;
}

void BaseEntity::Relive() {
    Trace(TraceId::BaseEntity_Relive);
}

Fix64 BaseEntity::Hp() const {
    return Attribute ? Attribute->Hp : Fix64::Zero;
}

Fix64 BaseEntity::TotalHp() const {
    // One instead of zero for a unit without attributes keeps the division in `HpPercentage`
    // defined: 0 / 1 gives 0.
    return Attribute ? Attribute->GetAttribute(AttributeType::MaxHp) : Fix64::One;
}

Fix64 BaseEntity::HpPct() const {
    // A unit without attributes counts as unhurt here.
    return Attribute ? Attribute->HpPct() : Fix64::One;
}

void BaseEntity::UpdateHp(Fix64 amount, bool) {
    Trace(TraceId::BaseEntity_UpdateHp, amount);
    // A missing injury state is only logged; the change is still made.
    if (!m_injuredState) {
        TDBattleLog::Log(">>>>>>>>>>> this.EnitityType = {} this.subType = {} this.baseId =  {}", EnitityType,
                         m_subType, m_baseId);
    }
    UpdateAttribute(AttributeType::HP, amount);
}

void BaseEntity::UpdateAttribute(int attributeType, Fix64 changeValue) {
    Trace(TraceId::BaseEntity_UpdateAttribute, attributeType, changeValue);
    if (!Attribute) return;
    if (TdData) TdData->AddBossHp(this, changeValue);
    const bool isLoss = changeValue < Fix64::Zero;
    // The lock stops losses only. Healing, and changes to attributes that are not hit points,
    // still pass.
    if (m_bLockHp && isLoss && IsHitPointType(attributeType)) return;

    // Comes before the switch, since the injury stage and the view are given the new values.
    Attribute->ChangeAttribute(changeValue, attributeType);
    switch (attributeType) {
        case AttributeType::HP:
            UpdateInjuryStage();
            // A loss appears as a floating number, a gain as a refreshed maximum. A change of zero
            // counts as a gain.
            if (isLoss) {
                TaskCommandManager::FloatHp(Guid, changeValue, ViewQueue());
            } else {
                ShowMaxHp();
            }
            break;
        case AttributeType::HP_Pct: ShowMaxHp(); break;
        case AttributeType::MaxHp:
            ShowMaxHp();
            // A new maximum shifts the percentage even if the hit points stay: 50 is half of 100
            // but a quarter of 200.
            UpdateInjuryStage();
            break;
    }
}

void BaseEntity::FullHp() {
    Trace(TraceId::BaseEntity_FullHp);
    if (Attribute) {
        Attribute->FullHp();
        TaskCommandManager::UpdateMaxHp(Guid, Hp(), TotalHp(), ViewQueue());
    }
    // For other subtypes the injury stage is not recomputed here.
    if (SubType() == EntitySubType::Uang) UpdateInjuryStage();
}

void BaseEntity::UpdateInjuryStage() {
    if (m_injuredState) m_injuredState->ChangeState(HpPct());
}

void BaseEntity::UpdateInjureLevel(int injureLevel, Fix64 time) {
    Trace(TraceId::BaseEntity_UpdateInjureLevel, injureLevel, time);
    // Only the view is told; the injury state of the unit itself does not change.
    TaskCommandManager::UpdateInjureLevel(Guid, injureLevel, time, ViewQueue());
}

int BaseEntity::InjuredStateLevel() const {
    // Throws for a unit without an injury state, whereas `MonsterType` falls back to the attribute
    // row.
    return InjuredState().GetInjuredLevel();
}

int BaseEntity::MonsterType() const {
    return m_injuredState ? m_injuredState->MonsterType() : Require(m_tDHeroAttribute).monsterType;
}

}  // namespace zorva::battle
