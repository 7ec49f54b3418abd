#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fixmath/FixVector2.h"

namespace zorva {
struct Table;
}

namespace zorva::battle {

class BaseBuff;
class BaseEntity;
class TDBattleData;
class TDTaskMgr;

/// A text that the view can tell from the empty one when it is absent.
using OptionalText = std::optional<std::string_view>;

/// Builds the commands that tell the view what to show, one function per op code. None traces or draws, and each does
/// nothing without a queue or when the queue discards its commands.
namespace TaskCommandManager {

void Init(BaseEntity* unit, TDTaskMgr* task);
void ChangeMoveState(int32_t guid, bool isMove, FixVector2 position, TDTaskMgr* task, bool ignorePlayAnim = false);
void StartMove(int32_t guid, OptionalText targetBoneName, int32_t targetGuid, BaseEntity* unit, TDTaskMgr* task,
               bool ignorePlayAnim = false);
void FloatHp(int32_t guid, Fix64 hpChange, TDTaskMgr* task);
void AddCustomBullet(BaseEntity* caster, BaseEntity* target, Fix64 delayTime, Fix64 arcHeight, Fix64 endX, Fix64 endY,
                     TDTaskMgr* task);
void ChangeAnimation(int32_t guid, OptionalText animationName, int32_t changeCount, TDTaskMgr* task);
void AddBuff(int32_t guid, BaseBuff* buff, TDTaskMgr* task);
void RemoveBuff(int32_t guid, BaseBuff* buff, TDTaskMgr* task);
void Dead(BaseEntity* unit, TDTaskMgr* task);
void Hit(int32_t guid, OptionalText hitEffect, int32_t hitPosition, int32_t audioId, TDTaskMgr* task);
void UpdateInjureLevel(int32_t guid, int32_t level, Fix64 timeMs, TDTaskMgr* task);
void SetSkillEffect(int32_t guid, OptionalText skillEffectId, int32_t hitPosition, TDTaskMgr* task,
                    OptionalText targetGuids = std::nullopt);
void UpdateFlipX(int32_t guid, bool isFlipX, TDTaskMgr* task);
/// `targets` may be null.
void PlayGlobalEffect(int32_t skillId, OptionalText effectId, FixVector2 position, const std::vector<int32_t>* targets,
                      TDTaskMgr* task);
void UpdateMaxHp(int32_t guid, Fix64 currentHp, Fix64 totalHp, TDTaskMgr* task);
void ChangeEnitySubType(int32_t guid, int32_t subType, TDTaskMgr* task);
void FlyAway(int32_t guid, bool isNeedRemove, TDTaskMgr* task);
void ResetToInitPos(int32_t guid, TDTaskMgr* task);
void ChangeEntityId(int32_t guid, int32_t newBaseId, TDTaskMgr* task);
void CreatePlant(int32_t baseId, int32_t errorCode, TDTaskMgr* task);
/// Sent for automatic collection and in a replay; a live player's touch is already shown by the view.
void ReportHoneyMove(int32_t guid, TDBattleData* battle, bool isAutoCollect);
void MinuseBigSkillCount(int32_t heroId, TDBattleData* battle);
void ChangeTeam(int32_t guid, int32_t team, TDTaskMgr* task);
void ChangeMoveSpeed(int32_t guid, Fix64 moveSpeed, TDTaskMgr* task, bool ignorePlayAnim = false);
/// The status row: honey, waves and score.
void WinUpdate(TDBattleData& battle);

/// A vector as the view reads one, in a pooled table that is not queued.
std::shared_ptr<Table> CovertFixVector2ToHashTable(FixVector2 vector);

}  // namespace TaskCommandManager

}  // namespace zorva::battle
