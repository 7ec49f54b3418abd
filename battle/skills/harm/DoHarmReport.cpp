/*
 * Builds hit records and later applies them to their targets. CreateSkillDataVo makes one record
 * per living target and repetition, with attack, bonus and buffs already drawn; DoHarm then looks
 * its units up by guid, applies the effect and hands the won buffs to TryAddBuff. Hit points are
 * lost through UpdateTargetHp, which also books the loss and shows the hit. Since time may pass
 * between making and applying a record, either unit may be gone by then, and the record carries
 * the base ids that the statistics need.
 */
#include "battle/skills/harm/DoHarmReport.h"

#include <algorithm>
#include <string>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/SkillEffectType.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/buffs/BuffTypes.h"
#include "battle/units/collectables/CreateHoneyUtils.h"
#include "battle/units/plants/ShieldEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace DoHarmReport {
namespace {

// Used for harm without a record, unless the hit position is -1, and for a record with neither a
// hitEffectID nor an effect row.
constexpr std::string_view DefaultHitEffect = "10004";
/// The `targetSide` of a buff that goes to whoever struck the hit.
constexpr int CasterSide = 1;

/// A record with what every hit takes from its skill, caster and effect row.
TDSkillHarmVo* NewHit(const BaseSkill& skill, const TDSkillEffect& effect, Fix64 attack) {
    const BaseEntity& caster = skill.Caster();
    TDSkillHarmVo* vo = TDSkillHarmVo::Take();
    vo->SetSkillEffectlo(&effect);
    vo->skillLo = skill.m_tdSkill;
    // The record only points at the skill's parameter table, which the battle's cache owns.
    vo->effectParams = skill.m_effectParams;
    vo->caseterAttack = attack;
    vo->casterGuid = caster.Guid;
    vo->casterHeroLo = caster.m_tdHero;
    vo->casterHeroBaseId = caster.m_baseId;
    vo->attackType = caster.EnitityType;
    vo->bulletY = caster.GridIndex.y;
    vo->hitCount = effect.hitCount;
    vo->audioId = effect.audioId;
    return vo;
}

TDSkillHarmVo* HitOn(BaseEntity& target, BaseSkill& skill, const TDSkillEffect* skillEffectLo, bool needGridData) {
    if (!target.m_tdHero) TDBattleLog::Log(">>>>>>>>>>>>>>>>>>>>>>>> targetEntity.HeroLo == null ");
    // A target without a hero row is logged and treated as grade 0 rather than skipped.
    const int grade = target.m_tdHero ? target.m_tdHero->level : 0;
    // The row is chosen for this target and grade first, because both the attack roll and the
    // record depend on it.
    const TDSkillEffect* effect = skill.CalculateSkillEffect(grade, skillEffectLo, &target);
    const Fix64 attack = skill.RollAttackPower(effect);
    return CreateSkillHarmVo(&skill, effect, &target, attack, needGridData);
}

/// An empty list of hero types, or one that holds 0, admits every target.
bool AdmitsTarget(const TDSkillEffect& effect, size_t buffIndex, const BaseEntity* target) {
    const std::vector<int>& heroTypes = At(effect.buffEffectHeroTypes, buffIndex);
    // Without a target there is no type to compare, so the buff is let through.
    if (!target || heroTypes.empty()) return true;
    return std::ranges::any_of(heroTypes, [&](int type) { return type == 0 || type == target->HeroType; });
}

void GiveHoney(const TDSkillHarmVo& vo, BaseEntity* caster, TDBattleData& battle, int castIndex, int totalCount) {
    // Without a hero id the honey goes straight to the battle's stock; otherwise HoneyUtils
    // creates it for the caster.
    if (vo.heroId < 1) return battle.AddHoney(vo.createHoney);
    battle.HoneyUtils->CreateHoney_1(caster, vo.createHoney, vo.heroId, castIndex, totalCount,
                                     vo.skillEffectlo->HoneyAutoCollectTime);
}

Fix64 Hurt(TDSkillHarmVo& vo, BaseEntity* caster, BaseEntity& target) {
    const Fix64 harm = CalculateAttrUtils::CalculateHarm(vo);
    // A hit that the defence absorbs costs no hit points, sets off no thorns and shows no hit
    // effect.
    if (harm <= 0) return harm;
    UpdateTargetHp(&target, harm, vo.skillEffectlo->hitPostision, vo.audioId, &vo);
    // Thorns get the full harm, even where the target had fewer hit points left.
    target.Thorns(caster, harm, &vo);
    // Checked only after the blow and the thorns, when the target's fate is known.
    if (target.Attributes().isDie()) target.RemoveAllSpecialValue(caster);
    return harm;
}

/// Returns the harm that the hit's buffs are to know of.
Fix64 ApplyEffect(TDSkillHarmVo& vo, BaseEntity* caster, BaseEntity& target) {
    const TDSkillEffect& effect = *vo.skillEffectlo;
    switch (effect.effectType) {
        // Only this case reports harm. The others return zero, so buffs that follow a kill or a
        // change of entity see none.
        case SkillEffectType::Hurt: return Hurt(vo, caster, target);
        case SkillEffectType::KillSelf:
            // Taking the target's current hit points as the harm bypasses attack and defence.
            UpdateTargetHp(&target, target.Hp(), effect.hitPostision, vo.audioId, &vo);
            break;
        case SkillEffectType::InstantKill6:
        case SkillEffectType::InstantKill7:
            UpdateTargetHp(&target, target.Hp(), effect.hitPostision, vo.audioId, &vo);
            target.m_isClientRemove = effect.effectType == SkillEffectType::InstantKill7;
            target.Hit(effect.hitEffectUrl, 1, 0);
            break;
        case SkillEffectType::ChangeEntity8:
            if (const FieldList* change = FindEffectParam(vo.effectParams, EffectParamParseType::ChangeEntity)) {
                target.StartChangeEntity(change->Int(1), change->Fix(2));
            }
            break;
        // Other effect types, Normal among them, do no direct damage here; their buffs are still
        // added by DoHarm.
        default: break;
    }
    return Fix64::Zero;
}

void BookDamage(BaseEntity& victim, Fix64 amount, int casterBaseId, int targetBaseId) {
    // The same amount is booked twice, as attack for the caster and as damage borne for the
    // target.
    victim.Battle().AddAttack(amount, casterBaseId, victim.SubType());
    victim.Battle().AddDefends(amount, targetBaseId);
}

/// Poison and burns enter the statistics in full as they are added, however long the victim lasts.
void BookHarmOverTime(const TDBuff& buff, BaseEntity& victim, Fix64 harm, int casterBaseId, int targetBaseId) {
    if (buff.stateType != BuffStateType::Poisoning && buff.stateType != BuffStateType::Cauma) return;
    const Fix64 share = CalculateAttrUtils::CachedNumber(buff.effectValuePctExpr).value_or(Fix64::Zero);
    // A harm of 50 with a share of 0.2 and 5 statetimes books 50 at once. A share that is not a
    // number counts as zero and books nothing.
    if (share > 0) BookDamage(victim, harm * share * buff.statetimes, casterBaseId, targetBaseId);
}

void ShowHit(BaseEntity& target, int hitPos, int audioId, const TDSkillHarmVo* harmVo) {
    if (!harmVo) {
        return target.Hit(hitPos == -1 ? std::nullopt : std::optional(DefaultHitEffect), hitPos, audioId);
    }
    if (harmVo->casterHeroLo) target.OnAttack(harmVo->casterHeroLo);
    // An effect id set on the record takes precedence over the one in its effect row.
    if (harmVo->hitEffectID != 0) return target.Hit(std::to_string(harmVo->hitEffectID), hitPos, audioId);
    const TDSkillEffect* effect = harmVo->skillEffectlo;
    target.Hit(effect ? std::string_view(effect->hitEffectUrl) : DefaultHitEffect, hitPos, audioId);
}

}  // namespace

Fix64 CalAttackPower(Fix64 attack, Fix64 harmPct, const TDSkillEffect* effectLo, TDBattleData* battle) {
    // CalculateAttrUtils writes no trace, so this wrapper and CalDefence add the trace point for
    // callers that need one.
    Trace(TraceId::DoHarmReport_CalAttackPower);
    return CalculateAttrUtils::CalAttrAttack(attack, harmPct, effectLo, battle);
}

std::optional<Defence> CalDefence(BaseEntity* target) {
    Trace(TraceId::DoHarmReport_CalDefence);
    return CalculateAttrUtils::CalAttrDefence(target);
}

void CreateSkillDataVo(const std::vector<int>& listTarget, BaseSkill* skill, const TDSkillEffect* skillEffectLo,
                       TDSkillDataVo* skillDataVo, int count) {
    Trace(TraceId::DoHarmReport_CreateSkillDataVo, count);
    BaseSkill& source = Require(skill);
    // Without targets only an idling skill goes on, and its repetitions then hold no hits.
    // Returning here leaves fireFail as it was.
    if (listTarget.empty() && !source.IsIdling()) return;

    TDSkillDataVo& data = Require(skillDataVo);
    const bool needGridData = EffectParamParseUtils::SpreadsHarm(source.m_effectParams);
    for (int use = 0; use < count; ++use) {
        TDSkillEffectVo* repetition = TDSkillEffectVo::Take();
        for (const int guid : listTarget) {
            BaseEntity* target = source.Battle().GetEntity(guid);
            // Two living targets and a count of 3 give 3 repetitions of 2 hits, each with its own
            // attack roll.
            if (IsAlive(target)) repetition->harms.push_back(HitOn(*target, source, skillEffectLo, needGridData));
        }
        // Added even when no target was alive, so the number of repetitions added equals count.
        data.harmVos.push_back(repetition);
    }
    data.fireFail = false;
}

TDSkillHarmVo* CreateSkillHarmVo(BaseSkill* sourceSkill, const TDSkillEffect* effectLo, BaseEntity* targetEntity,
                                 Fix64 attackNum, bool needGridData, const std::vector<int>* buffList) {
    Trace(TraceId::DoHarmReport_CreateSkillHarmVo);
    const BaseSkill& skill = Require(sourceSkill);
    const TDSkillEffect& effect = Require(effectLo);
    TDSkillHarmVo* vo = NewHit(skill, effect, attackNum);

    // Only these two types consult the target's defence; a missing or dead target leaves harmPct
    // untouched.
    if (effect.effectType == SkillEffectType::Normal || effect.effectType == SkillEffectType::Hurt) {
        if (const auto defence = CalDefence(targetEntity)) vo->harmPct = defence->harmPct;
    }
    if (targetEntity) {
        vo->targetGuid = targetEntity->Guid;
        // A shield is entered under its parent's id, see StatisticsBaseId.
        vo->targetHeroBaseId = StatisticsBaseId(*targetEntity);
        // A charmed caster's hit takes the target's type instead of its own. The splash and
        // explosion selectors are given this type.
        if (skill.Caster().IsCharmed()) vo->attackType = targetEntity->EnitityType;
        if (needGridData) {
            // The centre for splash and explosion, stored now because the target may have moved or
            // died when the hit lands.
            vo->gridX = static_cast<int>(targetEntity->GridIndex.x);
            vo->gridY = static_cast<int>(targetEntity->GridIndex.y);
        }
    }
    // The bonus is drawn once and fixed in the record: a won share of 0.5 turns 100 into 150.
    vo->caseterAttack *= 1 + EffectParamParseUtils::CalculateEffectParam4Harm(*vo, skill.Battle());
    if (buffList) {
        // A given list replaces the draws, so no chance is rolled for the row's own buffs.
        vo->buffIds = *buffList;
    } else {
        RateBuff(targetEntity, effect, vo->buffIds, *skill.Battle().Ramdoms);
    }
    return vo;
}

TDSkillHarmVo* CreateBulletHarmVO(BaseSkill* skill) {
    Trace(TraceId::DoHarmReport_CreateBulletHarmVO);
    const BaseSkill& source = Require(skill);
    // A bullet has no target yet, so neither defence, harm bonus nor buffs enter the record here.
    const Fix64 attack = source.RollUntracedAttackPower(&source.Effect());
    TDSkillHarmVo* vo = NewHit(source, source.Effect(), attack);
    vo->high = Fix64MagicNumber::NUMBER_0P8;
    vo->parentGuid = vo->casterGuid;
    return vo;
}

void RateBuff(const BaseEntity* targetEntity, const TDSkillEffect& effect, std::vector<int>& buffIds,
              XRandomUtil& random) {
    Trace(TraceId::DoHarmReport_RateBuff);
    for (size_t i = 0; i < effect.buffIdList.size(); ++i) {
        const int id = effect.buffIdList[i];
        // Each buff has its own draw, so one hit may win several. An id below 1 is passed over
        // without a draw.
        const bool won = id >= 1 && random.ToFix64Random(At(effect.buffRateList, i));
        // The target's type is tested after the draw, so a barred target uses up as many draws as
        // an admitted one.
        if (won && AdmitsTarget(effect, i, targetEntity)) buffIds.push_back(id);
    }
}

void DoHarm(TDSkillHarmVo* vo, TDBattleData* battle, bool addBuff, int castIndex, int totalCount) {
    Trace(TraceId::DoHarmReport_DoHarm, castIndex, totalCount);
    TDSkillHarmVo& hit = Require(vo);
    BaseEntity* target = Require(battle).GetEntity(hit.targetGuid);
    BaseEntity* caster = battle->GetEntity(hit.casterGuid);

    Fix64 harm;
    // Honey needs no living target, so it is handled before that check.
    if (Require(hit.skillEffectlo).effectType == SkillEffectType::Honey) {
        GiveHoney(hit, caster, *battle, castIndex, totalCount);
    } else if (IsAlive(target)) {
        harm = ApplyEffect(hit, caster, *target);
    }
    // Buffs are tried even if the target is dead or gone, since one meant for the caster can still
    // land. The harm is then zero.
    if (!addBuff) return;
    for (size_t i = 0; i < hit.buffIds.size(); ++i) {  // What a buff sets off may recycle the record.
        TryAddBuff(hit.buffIds[i], caster, target, hit.bulletGuid, harm, true, hit.casterHeroBaseId,
                   hit.targetHeroBaseId);
    }
}

void UpdateTargetHp(BaseEntity* target, Fix64 hp, int hitPos, int audioId, const TDSkillHarmVo* harmVo) {
    Trace(TraceId::DoHarmReport_UpdateTargetHp, hp, hitPos, audioId);
    BaseEntity& victim = Require(target);
    // Measured before the hit points change, and capped by what is left: a blow of 100 against 30
    // hit points books 30. Harm without a record is not booked.
    if (const Fix64 taken = Fix64::Min(hp, victim.Hp()); harmVo && taken > 0) {
        BookDamage(victim, taken, harmVo->casterHeroBaseId, harmVo->targetHeroBaseId);
    }
    // The uncapped amount is passed on, with its sign turned because UpdateHp takes a change.
    victim.UpdateHp(-hp, harmVo && harmVo->isSkipLastInjuredCheck);
    ShowHit(victim, hitPos, audioId, harmVo);
}

void TryAddBuff(int buffId, BaseEntity* caster, BaseEntity* target, int bulletGuid, Fix64 harm, bool isCheckSide,
                int casterHeroBaseId, int targetHeroBaseId) {
    Trace(TraceId::DoHarmReport_TryAddBuff, buffId, harm);
    // An id below 1 or without a row is dropped silently.
    const TDBuff* buff = buffId < 1 ? nullptr : Tables().getBaseDataLONoLog<TDBuff>(buffId);
    if (!buff) return;
    // An id of -1 means the caller did not know it, so it is taken from the unit if there is one.
    if (casterHeroBaseId == -1 && caster) casterHeroBaseId = caster->m_baseId;
    if (targetHeroBaseId == -1 && target) targetHeroBaseId = target->m_baseId;

    // Without isCheckSide the buff goes to the target, whatever side its row names.
    BaseEntity* recipient = isCheckSide && buff->targetSide == CasterSide ? caster : target;
    if (!IsAlive(recipient) || !recipient->CheckCanAddBuff(buff)) return;
    // The recipient may be alive yet no longer found in its battle under its guid; such a unit
    // gets no buff.
    if (!recipient->Battle().GetEntity(recipient->Guid)) return;

    // The caster may be gone by now; the buff then gets a maximum health of zero and a guid of -1.
    const BuffExtraParam extra{.Harm = harm, .CasterMaxHp = caster ? caster->TotalHp() : Fix64::Zero};
    recipient->AddBuff(buff, caster ? caster->Guid : -1, extra, bulletGuid);
    BookHarmOverTime(*buff, *recipient, harm, casterHeroBaseId, targetHeroBaseId);
}

int StatisticsBaseId(const BaseEntity& unit) {
    const bool isShield = unit.GetPoolKey() == PoolKey::SHIELD_ENTITY;
    // The pool key is checked first because static_cast itself does not verify that the unit is a
    // ShieldEntity.
    return isShield ? static_cast<const ShieldEntity&>(unit).parentBaseId : unit.m_baseId;
}

}  // namespace DoHarmReport

}  // namespace zorva::battle
