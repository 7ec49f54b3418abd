/*
 * Lets a skill bring new zombies into the battle, either all at once or spaced out by timers. Init
 * reads the summon levels, UseSkill picks one by the caster's health, SetState fixes how many
 * units come, and StartDoHarm creates them. For each unit GetCUInfo gathers the decisions into a
 * CreateUnitInfo, which a Summoning then carries out. UseSkill must have found a summon before
 * that, because GetCUInfo requires one.
 */
#include "battle/skills/summons/CreateMonsterSkillEntity.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Timer.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/summons/SummonStrategyFactory.h"
#include "battle/units/zombies/SubZombieEntity.h"

namespace zorva::battle {

namespace {

constexpr int TimboColumn = 5;

/// The creation of one decided unit. It keeps what it needs of its skill, which may have passed to another unit by the
/// time a timer runs it.
class Summoning {
public:
    // The info is copied, but the skill record, the effect and the parameters are only referred
    // to, so they have to outlive any timer that holds this object.
    Summoning(const BaseSkill& skill, const CreateUnitInfo& info)
        : info(info), skillLo(skill.SkillLo()), effect(skill.Effect()), params(skill.m_effectParams) {}

    void CallSubUnit() const {
        Trace(TraceId::CreateMonsterSkillEntity_CallSubUnit, info.monsterId);
        if (info.mode == SummonModeType::NormalZombie) return CallZombie();
        // Every mode other than NormalZombie must produce a SubZombieEntity; anything else fails
        // here.
        CallSubZombie(Require(CheckedCast<SubZombieEntity>(info.td->CreateEntityOnlyNoInit(info.monsterId))));
    }

private:
    void CallSubZombie(SubZombieEntity& zombie) const {
        Trace(TraceId::CreateMonsterSkillEntity_CallSubZombie);
        zombie.Init(info, TeamType::Right);
        const FieldList& factors = Require(FindEffectParam(params, EffectParamParseType::SummonAttributes));
        // The caster's attributes are reached through a pointer, so they are read when the unit is
        // created, not when it was decided.
        zombie.InitAttributeByHash(EffectParamParseUtils::ParseType_21(&factors, *info.casterAttr), false);
        // The unit joins the battle last, once it has been initialised and has its attributes.
        info.td->AddEntity(&zombie);
    }

    void CallZombie() const {
        const FixVector2 cell = ArrivalCell();
        // The effect plays at the arrival cell right away, even if the unit itself follows only
        // after delayTime.
        if (!effect.actionEffectID.empty()) {
            const FixVector2 position = info.td->Grids->ServerToClientPos(cell);
            TaskCommandManager::PlayGlobalEffect(skillLo.skillid, "", position, nullptr, info.td->taskMgr);
        }
        if (info.delayTime != 0) {
            // Captures copies of the info and the cell instead of this object, which may be a
            // temporary that is gone when the timer fires.
            Timer::Register(info.td->TimerMgr, info.delayTime, [info = info, cell] {
                BaseEntity* unit =
                    info.td->CreateEntityWithTestCaster(info.guid, info.monsterId, cell, TeamType::Right);
                ChangeZombieAttribue(unit, info.arrtibute);
            });
            return;
        }
        BaseEntity* unit = info.td->CreateEntity(info.monsterId, cell, TeamType::Right);
        ChangeZombieAttribue(unit, info.arrtibute);
        // Only a warning: the unit stays in the battle although it did not go through
        // CallSubZombie.
        if (dynamic_cast<SubZombieEntity*>(unit)) TDBattleLog::Warn("error subzombieentity id : {}", info.monsterId);
    }

    FixVector2 ArrivalCell() const {
        FixVector2 cell = info.td->Grids->GetXY(info.pos);
        const TDHeroAttribute& body = Require(info.td->GetTDHeroAttribute(info.monsterId, TeamType::Right));
        // Only the column is replaced; the row stays the one of the chosen position.
        if (body.HeroPoolTypeKey == PoolKey::TIMBOZOMBIE_ENTITY) cell.x = Fix64(TimboColumn);
        // One past the last column: on a grid 9 wide the columns are 0 to 8 and the unit arrives
        // at 9. This test comes second, so it wins if both apply.
        if (body.subType == EntitySubType::Knight) cell.x = Fix64(info.td->Grids->GridWidth);
        return cell;
    }

    static void ChangeZombieAttribue(BaseEntity* unit, const AttributeTable* attributes) {
        auto* zombie = dynamic_cast<ZombieEntity*>(unit);
        // A null unit or one that is not a zombie is left alone.
        if (!zombie) return;
        Trace(TraceId::CreateMonsterSkillEntity_ChangeZombieAttribue);
        zombie->InitAttributeByHash(attributes, false);
    }

    CreateUnitInfo info;
    const TDSkill& skillLo;
    const TDSkillEffect& effect;
    const EffectParamTable* params;
};

}  // namespace

void CreateMonsterSkillEntity::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::CreateMonsterSkillEntity_Init);
    BaseSkill::Init(skillLo, caster);
    const FieldList& levels = Require(FindEffectParam(m_effectParams, EffectParamParseType::SummonLevels));
    // Field 0 is skipped and each level takes three fields, so a list of 7 yields two levels,
    // starting at fields 1 and 4.
    for (int i = 1; i < levels.size(); i += 3) {
        m_summonLevelList.emplace_back(levels.Fix(i), levels.Fix(i + 1), levels.Int(i + 2), caster);
    }
}

void CreateMonsterSkillEntity::OnPoolReset() {
    Trace(TraceId::CreateMonsterSkillEntity_OnPoolReset);
    // The pointer was handed out by one of the levels, so it is dropped together with them.
    m_currentSummon = nullptr;
    m_summonLevelList.clear();
    m_currrentCount = 0;
    BaseSkill::OnPoolReset();
}

TDSkillDataVo* CreateMonsterSkillEntity::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::CreateMonsterSkillEntity_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    SummonStrategy* summon = SelectSummon();
    if (!summon) return nullptr;
    m_currentSummon = summon;
    // Reset once per use and not per unit, so all units of one cast draw on the same run of the
    // strategy.
    summon->Reset();
    return TDSkillDataVo::Take();
}

SummonStrategy* CreateMonsterSkillEntity::SelectSummon() const {
    Trace(TraceId::CreateMonsterSkillEntity_SelectSummon);
    for (const SummonLevel& level : m_summonLevelList) {
        // The first level that accepts the caster's health wins, so the configured order decides
        // where levels overlap.
        if (level.Check(Caster().HpPct())) return level.GetSummon();
    }
    return nullptr;
}

void CreateMonsterSkillEntity::SetState(int targetGuid) {
    Trace(TraceId::CreateMonsterSkillEntity_SetState, targetGuid);
    // Both creation loops use this copy, so a later change of m_useCount does not affect the units
    // of the running cast.
    m_currrentCount = m_useCount;
    StartPlainTimeline(targetGuid);
}

void CreateMonsterSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::CreateMonsterSkillEntity_StartDoHarm, deltaTime);
    const Fix64 gap =
        EffectParamParseUtils::ParseType_29(FindEffectParam(m_effectParams, EffectParamParseType::SummonGap));
    if (gap == 0) {
        ParallerCall();
    } else {
        SequenceCall(gap);
    }
    // Set as soon as the units are created or their timers registered; with a gap, some may still
    // be to come.
    currentState = CastState::HarmDone;
}

void CreateMonsterSkillEntity::ParallerCall() {
    Trace(TraceId::CreateMonsterSkillEntity_ParallerCall);
    // Each unit is decided only after the one before it has been handled, unlike in SequenceCall,
    // which decides all of them up front.
    for (int i = 0; i < m_currrentCount; ++i) Summoning(*this, GetCUInfo()).CallSubUnit();
}

void CreateMonsterSkillEntity::SequenceCall(Fix64 gapTime) {
    Trace(TraceId::CreateMonsterSkillEntity_SequenceCall, gapTime);
    Fix64 delay;
    for (int i = 0; i < m_currrentCount; ++i, delay += gapTime) {
        const Summoning summoning(*this, GetCUInfo());
        // Each unit is registered one gap after the previous one: with three units and a gap of
        // 0.5, the last comes 1 later than the first. A normal zombie's own delayTime is added on
        // top when the timer fires.
        Timer::Register(Battle().TimerMgr, delay, [summoning] { summoning.CallSubUnit(); });
    }
}

CreateUnitInfo CreateMonsterSkillEntity::GetCUInfo() const {
    Trace(TraceId::CreateMonsterSkillEntity_GetCUInfo);
    SummonStrategy& summon = Require(m_currentSummon);
    BaseEntity& caster = Caster();
    CreateUnitInfo info;
    info.monsterId = summon.GetUnitId();
    // Needs the unit id, so the id has to be chosen first.
    info.arrtibute = summon.GetAttribute(info.monsterId);
    info.td = &Battle();
    info.guid = caster.Guid;
    info.casterAttr = caster.LastingAttribute();
    info.mode = summon.GetSummonMode();
    info.pos = summon.GetSummonPos();
    // The caster's position is recorded now, so it does not matter if the caster moves before a
    // timer creates the unit.
    info.offsetWorldPos = caster.BulletOffset() + caster.WorldPostion;
    info.gridIndex = caster.GridIndex;
    info.delayTime = summon.GetDelayTime();
    return info;
}

}  // namespace zorva::battle
