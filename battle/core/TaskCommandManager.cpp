/*
 * Turns battle events into tables of keys and values for the view. Each command function builds a
 * short-lived `Command`, which takes a table from the pool, puts it into the task queue at once
 * and then fills it through chained `Set` calls. The queue shares the table, so values set after
 * queuing still reach the view. `TDTaskMgr` later hands the tables out and returns them to the
 * pool. Values are read at the moment of the call, so a caller must update the unit or battle
 * first and send the command afterwards.
 */
#include "battle/core/TaskCommandManager.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/ViewCommandNames.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/displacement/BaseFlyState.h"
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {
namespace {

namespace Key = CmdHashName;
using Op = TDOpCommondConst;

/// Queues one table and fills it. For a queue that takes no commands it does nothing, but
/// its arguments are still evaluated, so that a battle runs the same with and without a view.
class Command {
public:
    // Without a queue that takes commands `table` stays null, and that one pointer turns every
    // later `Set` into a no-op.
    Command(TDTaskMgr* task, Op op) : task(task) {
        if (task && task->TakesCommands()) Queue(op);
    }
    // For commands about one entity. Those without a guid, such as `CreatePlant` or `WinUpdate`,
    // use the constructor above.
    Command(TDTaskMgr* task, Op op, int32_t guid) : Command(task, op) { Set(Key::Guid, guid); }

    template <class T>
    Command& Set(std::string_view key, const T& value) {
        // The overloads of `ViewValue` choose the stored type from the argument's type, so
        // changing a parameter from bool to int32_t also changes what the view receives.
        if (table) Store(key, ViewValue(value));
        return *this;
    }
    Command& SetStart(FixVector2 position) { return Set(Key::Start_X, position.x).Set(Key::Start_Y, position.y); }
    Command& SetEnd(FixVector2 position) { return Set(Key::End_X, position.x).Set(Key::End_Y, position.y); }
    bool IsWanted() const { return table != nullptr; }

private:
    static Value ViewValue(int32_t number) { return number; }
    static Value ViewValue(bool flag) { return flag; }
    // The view gets a float, which can be less exact than the fixed-point number. The battle's own
    // value is not touched.
    static Value ViewValue(Fix64 number) { return static_cast<float>(number); }
    // An absent text still writes its key, with an empty `Value`, while an empty text is stored as
    // a text.
    static Value ViewValue(OptionalText text) { return text ? Value(*text) : Value(); }

    // Needs a table: `Set` tests for one first, and `Queue` has just taken one.
    [[gnu::noinline]] void Store(std::string_view key, Value value) { table->Set(key, std::move(value)); }

    [[gnu::noinline]] void Queue(Op op) {
        TablePtr pooled = TDPoolManager::Instance().GetHashtable();
        // The raw pointer is taken before the move below gives the shared one away. From then on
        // the queue keeps the table alive, so a `Command` must not be used after the queue has
        // been cleared.
        table = pooled.get();
        task->AddTask(std::move(pooled));
        Store(Key::Op, op);
    }

    TDTaskMgr* task;
    Table* table = nullptr;
};

/// For the flags that the view reads as numbers.
int32_t ZeroOrOne(bool flag) {
    // Passing the result to `Set` picks the int32_t overload, where the flag itself would be
    // stored as a bool.
    return flag ? 1 : 0;
}

bool IsFlying(const BaseEntity& unit) {
    // The cast is valid only for a zombie, so the kind is tested first. Other units, and zombies
    // without a fly state, count as not flying.
    const BaseFlyState* state = unit.IsZombieUnit() ? static_cast<const ZombieEntity&>(unit).FlyState() : nullptr;
    return state && state->IsFlying;
}

std::string GuidListText(const std::vector<int32_t>& guids) {
    // The text starts with -1 even when guids follow: an empty list gives "-1", and the guids 12
    // and 15 give "-1_12_15".
    std::string text = "-1";
    for (const int32_t guid : guids) text += fmt::format("_{}", guid);
    return text;
}

}  // namespace

namespace TaskCommandManager {

void Init(BaseEntity* unit, TDTaskMgr* task) {
    // `Require` is evaluated before the command looks at its queue, so the unit is needed even
    // when nobody watches.
    Command(task, Op::Init, Require(unit).Guid)
        .Set(Key::BaseId, unit->BaseId())
        .Set(Key::ModelSizeX, unit->ModelSizeX())
        .Set(Key::ModelSizeY, unit->ModelSizeY())
        .SetStart(unit->WorldPostion)
        .Set(Key::MaxHp, unit->TotalHp());
}

void ChangeMoveState(int32_t guid, bool isMove, FixVector2 position, TDTaskMgr* task, bool ignorePlayAnim) {
    Command(task, Op::ChangeMoveState, guid)
        .Set(Key::State, isMove)
        .SetStart(position)
        .Set(Key::IgnorePlayAnim, ignorePlayAnim);
}

void StartMove(int32_t guid, OptionalText targetBoneName, int32_t targetGuid, BaseEntity* unit, TDTaskMgr* task,
               bool ignorePlayAnim) {
    // The path, speed and angle come from the unit's movement as it stands now, so the move must
    // be set up before this call. The command is addressed to `guid`, which is passed separately
    // and not compared with the unit's own.
    const MoveEntity& move = Require(unit).Movement();
    Command(task, Op::RestartMove, guid)
        .SetStart(move.StartPos)
        .SetEnd(move.EndPos)
        .Set(Key::MoveType, move.v_MoveType)
        .Set(Key::MoveSpeed, move.MoveSpeed())
        .Set(Key::MoveTime, move.m_moveTime)
        .Set(Key::TrojileHigh, move.MoveHigh())
        .Set(Key::RotateZ, move.MoveAngle())
        .Set(Key::FlyState, ZeroOrOne(IsFlying(*unit)))
        .Set(Key::TargetBoneName, targetBoneName)
        .Set(Key::TargetGuid, targetGuid)
        .Set(Key::ParabolicSpeedRate, move.ParabolicSpeedRate)
        .Set(Key::IgnorePlayAnim, ignorePlayAnim);
}

void FloatHp(int32_t guid, Fix64 hpChange, TDTaskMgr* task) {
    // Here the `hp` key carries the change, whereas `UpdateMaxHp` uses the same key for the
    // current amount.
    Command(task, Op::FloatHp, guid).Set(Key::hp, hpChange);
}

void AddCustomBullet(BaseEntity* caster, BaseEntity* target, Fix64 delayTime, Fix64 arcHeight, Fix64 endX, Fix64 endY,
                     TDTaskMgr* task) {
    Command(task, Op::AddCustomBullet, Require(caster).Guid)
        .Set(Key::MoveTime, delayTime)
        .Set(Key::MoveSpeed, target && target->Attribute ? target->Attribute->MoveSpeed : Fix64::Zero)
        .SetStart(caster->WorldPostion)
        .SetEnd({endX, endY})
        .Set(Key::TargetGuid, target ? target->Guid : -1)
        .Set(Key::TrojileHigh, arcHeight);
}

void ChangeAnimation(int32_t guid, OptionalText animationName, int32_t changeCount, TDTaskMgr* task) {
    Command(task, Op::ChangeAnimation, guid).Set(Key::AnimationName, animationName).Set(Key::ChangeCount, changeCount);
}

void AddBuff(int32_t guid, BaseBuff* buff, TDTaskMgr* task) {
    Command(task, Op::AddBuff, guid).Set(Key::BuffId, Require(buff).BuffId());
}

void RemoveBuff(int32_t guid, BaseBuff* buff, TDTaskMgr* task) {
    Command(task, Op::RemoveBuff, guid).Set(Key::BuffId, Require(buff).BuffId());
}

void Dead(BaseEntity* unit, TDTaskMgr* task) {
    Command(task, Op::Dead, Require(unit).Guid).Set(Key::IsClientRemove, ZeroOrOne(unit->m_isClientRemove));
}

void Hit(int32_t guid, OptionalText hitEffect, int32_t hitPosition, int32_t audioId, TDTaskMgr* task) {
    Command(task, Op::Hit, guid)
        .Set(Key::HitEffecturl, hitEffect)
        .Set(Key::HitPosition, hitPosition)
        .Set(Key::AudioId, audioId);
}

void UpdateInjureLevel(int32_t guid, int32_t level, Fix64 timeMs, TDTaskMgr* task) {
    // Milliseconds become seconds: 2500 is sent as 2.5.
    Command(task, Op::UpdateInjureLevel, guid).Set(Key::InjuredLevel, level).Set(Key::InjuredTime, timeMs / 1000);
}

void SetSkillEffect(int32_t guid, OptionalText skillEffectId, int32_t hitPosition, TDTaskMgr* task,
                    OptionalText targetGuids) {
    Command(task, Op::AddSkillEffect, guid)
        .Set(Key::SkillEffect, skillEffectId)
        .Set(Key::HitPosition, hitPosition)
        .Set(Key::TargetGUID, targetGuids);
}

void UpdateFlipX(int32_t guid, bool isFlipX, TDTaskMgr* task) {
    Command(task, Op::FlipX, guid).Set(Key::FlipX, ZeroOrOne(isFlipX));
}

void PlayGlobalEffect(int32_t skillId, OptionalText effectId, FixVector2 position, const std::vector<int32_t>* targets,
                      TDTaskMgr* task) {
    Command command(task, Op::PlayGlobalEffect);
    command.Set(Key::SkillID, skillId).Set(Key::SkillEffect, effectId).SetStart(position);
    // The list text is built only if the command was queued, which spares the formatting in a
    // battle without a view. Null `targets` leave the key out, while an empty list sends "-1".
    if (targets && command.IsWanted()) command.Set(Key::TargetGUID, OptionalText(GuidListText(*targets)));
}

void UpdateMaxHp(int32_t guid, Fix64 currentHp, Fix64 totalHp, TDTaskMgr* task) {
    Command(task, Op::UpdateMaxHp, guid).Set(Key::hp, currentHp).Set(Key::MaxHp, totalHp);
}

void ChangeEnitySubType(int32_t guid, int32_t subType, TDTaskMgr* task) {
    Command(task, Op::ChangeEntitySubType, guid).Set(Key::SubType, subType);
}

void FlyAway(int32_t guid, bool isNeedRemove, TDTaskMgr* task) {
    Command(task, Op::FlyAway, guid).Set(Key::IsNeedRemove, isNeedRemove);
}

void ResetToInitPos(int32_t guid, TDTaskMgr* task) {
    // The constructor has already queued the complete command. The temporary ends here, but its
    // table stays in the queue.
    Command(task, Op::ResetToInitPos, guid);
}

void ChangeEntityId(int32_t guid, int32_t newBaseId, TDTaskMgr* task) {
    Command(task, Op::ChangeEntity, guid).Set(Key::ChangeEntityBaseId, newBaseId);
}

void CreatePlant(int32_t baseId, int32_t errorCode, TDTaskMgr* task) {
    Command(task, Op::CreatePlant).Set(Key::HeroID, baseId).Set(Key::ErrorCode, errorCode);
}

void ReportHoneyMove(int32_t guid, TDBattleData* battle, bool isAutoCollect) {
    // A null battle is ignored. Otherwise a collection by hand is sent only while `m_isRunReport`
    // is set.
    if (battle && (isAutoCollect || battle->m_isRunReport)) Command(battle->taskMgr, Op::ReportHoneyMove, guid);
}

void MinuseBigSkillCount(int32_t heroId, TDBattleData* battle) {
    if (battle) Command(battle->taskMgr, Op::MinuseBigSkillCount).Set(Key::HeroID, heroId);
}

void ChangeTeam(int32_t guid, int32_t team, TDTaskMgr* task) {
    Command(task, Op::ChangeTeam, guid).Set(Key::TeamType, team);
}

void ChangeMoveSpeed(int32_t guid, Fix64 moveSpeed, TDTaskMgr* task, bool ignorePlayAnim) {
    Command(task, Op::ChangeMoveSpeed, guid).Set(Key::MoveSpeed, moveSpeed).Set(Key::IgnorePlayAnim, ignorePlayAnim);
}

void WinUpdate(TDBattleData& battle) {
    // The init report and the verify data must exist before the first status row, because both are
    // read even if the queue discards the command.
    const TDBattleInitReport& waves = *battle.initReport;
    const VerifyData& record = Require(battle.m_verifyData);
    Command(battle.taskMgr, Op::WinUpdate)
        .Set(Key::honeyNum, battle.HoneyNum)
        .Set(Key::totleWave, waves.TotalWave)
        .Set(Key::currentWave, waves.CurrentWave)
        .Set(Key::finishWave, waves.finishWave)
        .Set(Key::TotalMonsterCount, waves.TotalMonsterCount)
        .Set(Key::LeftMonsterCount, waves.LeftMonsterCount)
        .Set(Key::KillCount, record.killCount)
        .Set(Key::BossBlood, record.bossBloodLoss)
        .Set(Key::PersistInTime, record.persistInTime);
}

TablePtr CovertFixVector2ToHashTable(FixVector2 vector) {
    // Takes a table whether or not a view is listening. Since it is not queued, `TDTaskMgr::Clear`
    // does not return it, and the caller decides whether it goes back to the pool.
    TablePtr table = TDPoolManager::Instance().GetHashtable();
    table->Set(Key::x, static_cast<float>(vector.x));
    table->Set(Key::y, static_cast<float>(vector.y));
    return table;
}

}  // namespace TaskCommandManager

}  // namespace zorva::battle
