// The field list of every unit class, in the order of declaration. The link to the battle state is left out.

#include "battle/units/EntityFields.h"

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/bullets/BoomerangBullet.h"
#include "battle/skills/bullets/DirectionBullet.h"
#include "battle/skills/bullets/LobbedBullets.h"
#include "battle/skills/bullets/StraightBullets.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/BaseLivingObject.h"
#include "battle/units/collectables/HoneyEntity.h"
#include "battle/units/collectables/StrawberryEntity.h"
#include "battle/units/obstacles/ObstacleEntity.h"
#include "battle/units/plants/BasePlant.h"
#include "battle/units/plants/FormicinaeEntity.h"
#include "battle/units/plants/GuardEntity.h"
#include "battle/units/plants/OneShotPlants.h"
#include "battle/units/plants/PlantKinds.h"
#include "battle/units/plants/ShieldEntity.h"
#include "battle/units/plants/UangEntity.h"
#include "battle/units/plants/UnicornHerculesEntity.h"
#include "battle/units/zombies/FSMZombieEntity.h"
#include "battle/units/zombies/FairyTalWitchEntity.h"
#include "battle/units/zombies/SubZombieEntity.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "battle/units/zombies/ZombieKinds.h"

namespace zorva::battle {
namespace {

/// No address is ever part of the text, so that the dumps of two runs can be compared.
template <class T>
std::string TextOf(const T& value) {
    // The first matching branch wins, so the order matters. A bool is also an integral type and
    // would print as a number if the next test came first.
    if constexpr (std::same_as<T, bool>) {
        return std::string(BoolToString(value));
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        // Enums print their number, not their name, so renumbering an enum changes the dump.
        return std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        // Has to come before the list branch: a std::string has begin() too and would print as a
        // list of character codes.
        return std::string(value);
    } else if constexpr (std::convertible_to<T, const BaseEntity*>) {
        // Prints for instance "ZombieEntity,42" and does not follow the unit's own fields, so
        // units that refer to each other cause no endless recursion. The pointed-to class must be
        // complete here: with a mere forward declaration the conversion test fails and the pointer
        // drops to the general branch below.
        return value ? fmt::format("{},{}", value->ClassName(), value->Guid) : "";
    } else if constexpr (std::convertible_to<T, const BaseLoObject*>) {
        // The id stands for the whole configuration row.
        return value ? std::to_string(value->id) : "";
    } else if constexpr (std::is_pointer_v<T>) {
        // Shows just the declared type, or nothing for null. A change inside the object, or a
        // different derived class behind the pointer, does not show up in a dump.
        return value ? ClassName(typeid(T)) : "";
    } else if constexpr (requires { value.has_value(); }) {
        // An empty optional gives the same empty text as a null pointer.
        return value ? TextOf(*value) : "";
    } else if constexpr (requires { value.begin(); }) {
        std::vector<std::string> items;
        // Items go through the same branches, so lists can nest: 1, 2, 3 gives "[1, 2, 3]" and an
        // empty list "[]". A std::pair, the item of a std::map, matches no branch and prints its
        // type name, so such a map shows how many entries it has but not which. Items appear in
        // iteration order, so a container without a fixed order could make equal states look
        // different.
        for (const auto& item : value) items.push_back(TextOf(item));
        return "[" + Join(items, ", ") + "]";
    } else if constexpr (requires { value.column; }) {
        // Column 3 and row 2 give "3_2".
        return fmt::format("{}_{}", value.column, value.row);
    } else if constexpr (requires { value.ToString(); }) {
        // Tested after the list branch, so a type with both begin() and ToString() prints as a
        // list.
        return value.ToString();
    } else {
        // Accepts what is left, smart pointers included, so a member of a new type compiles but
        // may show only its type name. To make its value visible, give the type a ToString() or
        // add a branch.
        return ClassName(typeid(T));
    }
}

}  // namespace

// The body of this template is visible in this source file alone, so calls belong here; a call
// from elsewhere would link only if the same type happened to be instantiated here. The value
// becomes text at once, and later changes to the member do not reach the list.
template <class T>
void EntityFields::Add(std::string_view name, const T& value) {
    list.push_back({name, TextOf(value)});
}

// The root of the chain. Each override below first calls its parent and then appends its own
// members, so a list runs from the general to the special. Nothing checks it for completeness: a
// new member has to be added by hand at its declared place, or the dump silently lacks it.
void BaseLivingObject::ListFields(EntityFields& fields) const {
    fields.Add("isToPool", isToPool);
    // The number that TextOf prints for pointers to a unit, so a reference in one dump can be
    // matched to the unit's own dump.
    fields.Add("Guid", Guid);
    fields.Add("WorldPostion", WorldPostion);
    fields.Add("m_boxRect", m_boxRect);
    fields.Add("m_isMove", m_isMove);
    fields.Add("m_isAttack", m_isAttack);
    fields.Add("m_order", m_order);
    fields.Add("m_moveEntity", m_moveEntity);
    fields.Add("m_rotateV3", m_rotateV3);
}

void BaseEntity::ListFields(EntityFields& fields) const {
    // The class name in front of the call is essential: without it the function would call itself
    // without end.
    BaseLivingObject::ListFields(fields);
    fields.Add("EnitityType", EnitityType);
    fields.Add("m_subType", m_subType);
    fields.Add("HeroType", HeroType);
    fields.Add("m_baseId", m_baseId);
    fields.Add("m_team", m_team);
    fields.Add("m_posType", m_posType);
    fields.Add("hitphase", hitphase);
    fields.Add("m_tdHero", m_tdHero);
    fields.Add("m_tDHeroAttribute", m_tDHeroAttribute);
    fields.Add("GridIndex", GridIndex);
    fields.Add("X", X);
    fields.Add("Y", Y);
    fields.Add("GridSizeX", GridSizeX);
    fields.Add("GridSizeY", GridSizeY);
    fields.Add("m_colliderCenter", m_colliderCenter);
    fields.Add("m_bulletOffset", m_bulletOffset);
    fields.Add("IsDie", IsDie);
    fields.Add("RemoveState", RemoveState);
    fields.Add("m_isClientRemove", m_isClientRemove);
    fields.Add("isFlyAway", isFlyAway);
    fields.Add("IsAutoSendDeadView", IsAutoSendDeadView);
    fields.Add("CheckCanAttackOrMove", CheckCanAttackOrMove);
    fields.Add("IsOnInvincibleState", IsOnInvincibleState);
    fields.Add("m_isFillpX", m_isFillpX);
    fields.Add("m_isTouch", m_isTouch);
    fields.Add("m_usePowSkill", m_usePowSkill);
    fields.Add("isInitEntity", isInitEntity);
    fields.Add("isLoopCreateEntity", isLoopCreateEntity);
    fields.Add("IsCanDropStrawberry", IsCanDropStrawberry);
    fields.Add("useHoneyCount", useHoneyCount);
    fields.Add("m_waitMs", m_waitMs);
    fields.Add("m_createMs", m_createMs);
    fields.Add("m_setwaitms", m_setwaitms);
    fields.Add("Attribute", Attribute);
    fields.Add("m_buffManager", m_buffManager);
    fields.Add("m_normalSkills", m_normalSkills);
    fields.Add("m_deadSkill", m_deadSkill);
    fields.Add("m_tmpSkill", m_tmpSkill);
    fields.Add("m_injuredState", m_injuredState);
    fields.Add("m_createSkills", m_createSkills);
    fields.Add("m_conditionList", m_conditionList);
    fields.Add("m_isReady", m_isReady);
    fields.Add("m_animationName", m_animationName);
    fields.Add("m_bIsIdle", m_bIsIdle);
    fields.Add("m_skillEffectId", m_skillEffectId);
    fields.Add("m_changeEntityId", m_changeEntityId);
    fields.Add("m_changeStillTime", m_changeStillTime);
    fields.Add("m_modelScaleX", m_modelScaleX);
    fields.Add("m_modelScaleY", m_modelScaleY);
    fields.Add("m_iInvincible", m_iInvincible);
    fields.Add("m_bLockHp", m_bLockHp);
    fields.Add("lastingAttribute", lastingAttribute);
    fields.Add("_currentCondSkill", _currentCondSkill);
    fields.Add("_dictUniqueCom", _dictUniqueCom);
}

// A bullet is a unit as well, so its dump carries the full BaseEntity part first. A field added
// here also shifts the lists of the bullet classes below.
void BaseBullet::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("harmVo", harmVo);
    fields.Add("ListFireAction", ListFireAction);
    fields.Add("SourceSkill", SourceSkill);
    fields.Add("m_caster", m_caster);
    fields.Add("FollowCastYIdx", FollowCastYIdx);
    fields.Add("m_turn", m_turn);
    fields.Add("casterEntityType", casterEntityType);
    fields.Add("m_hitCount", m_hitCount);
    fields.Add("m_attackNum", m_attackNum);
    fields.Add("m_harmPct", m_harmPct);
    fields.Add("targetGridIndexY", targetGridIndexY);
    fields.Add("HitUnits", HitUnits);
    fields.Add("fireTargets", fireTargets);
    fields.Add("baseEntities", baseEntities);
    fields.Add("hitSelection", hitSelection);
    fields.Add("tmp1", tmp1);
}

void BoomerangBullet::ListFields(EntityFields& fields) const {
    BaseBullet::ListFields(fields);
    fields.Add("m_startPoint", m_startPoint);
    fields.Add("m_normalPct", m_normalPct);
    fields.Add("m_backPct", m_backPct);
    fields.Add("m_dynAtkVal", m_dynAtkVal);
    fields.Add("m_bStartReturnDelay", m_bStartReturnDelay);
    fields.Add("m_backDelayCnt", m_backDelayCnt);
}

void DirectionBullet::ListFields(EntityFields& fields) const {
    BaseBullet::ListFields(fields);
    fields.Add("FromPos", FromPos);
    fields.Add("ToPos", ToPos);
    fields.Add("TargetParam", TargetParam);
    fields.Add("_selector", _selector);
}

void ProjileBullet::ListFields(EntityFields& fields) const {
    BaseBullet::ListFields(fields);
    fields.Add("m_delayTime", m_delayTime);
}

void GridProjileBullet::ListFields(EntityFields& fields) const {
    // Goes through ProjileBullet, not straight to BaseBullet, so m_delayTime comes just before
    // TargetGridIndex.
    ProjileBullet::ListFields(fields);
    fields.Add("TargetGridIndex", TargetGridIndex);
}

void HornetsBullet::ListFields(EntityFields& fields) const {
    BaseBullet::ListFields(fields);
    fields.Add("m_endPos", m_endPos);
}

void AirHikeBullet::ListFields(EntityFields& fields) const {
    BaseBullet::ListFields(fields);
    fields.Add("endPos1", endPos1);
    fields.Add("endPos2", endPos2);
    fields.Add("stage", stage);
}

void HoneyEntity::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("AutoCollectTime", AutoCollectTime);
    fields.Add("m_liveTime", m_liveTime);
    fields.Add("_totalLiveTime", _totalLiveTime);
    fields.Add("m_honeyNum", m_honeyNum);
    fields.Add("m_endPos", m_endPos);
    fields.Add("m_isGet", m_isGet);
    fields.Add("m_addType", m_addType);
    fields.Add("Collector", Collector);
}

// Shares no collectable base with HoneyEntity: both go straight to BaseEntity and list their own
// m_liveTime.
void StrawberryEntity::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("m_liveTime", m_liveTime);
}

void ObstacleEntity::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    // BaseEntity does not list this field. Obstacles, plants, shields and zombies each add their
    // own, at the place where it falls in their chain.
    fields.Add("injuryStages", injuryStages);
}

void EffectObstacleEntity::ListFields(EntityFields& fields) const {
    ObstacleEntity::ListFields(fields);
    fields.Add("m_lifeDuration", m_lifeDuration);
}

// The common part of the plants that call it. GuardEntity and ShieldEntity go straight to
// BaseEntity, so a field added here does not appear in their dumps.
void BasePlant::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("m_powSkill", m_powSkill);
    fields.Add("injuryStages", injuryStages);
}

void FormicinaeEntity::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("isBigSkillCreate", isBigSkillCreate);
    fields.Add("normalAnimation", normalAnimation);
    fields.Add("m_targetSkill", m_targetSkill);
    fields.Add("m_isStartBoom", m_isStartBoom);
    fields.Add("m_delayTime", m_delayTime);
    fields.Add("targetGuid", targetGuid);
}

void GuardEntity::ListFields(EntityFields& fields) const {
    // Calls BaseEntity, so the dump of a guard has neither m_powSkill nor injuryStages.
    BaseEntity::ListFields(fields);
    fields.Add("m_isStart", m_isStart);
    fields.Add("m_skillLo", m_skillLo);
    fields.Add("m_skillEffectLo", m_skillEffectLo);
}

void OneShotPlant::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("shot", shot);
    fields.Add("m_isRealseSkill", m_isRealseSkill);
}

// The deepest chain of the plants: BaseLivingObject, BaseEntity, BasePlant, OneShotPlant and then
// this class. The list therefore starts with isToPool and ends with m_isThorns.
void AmanitaEntity::ListFields(EntityFields& fields) const {
    OneShotPlant::ListFields(fields);
    fields.Add("m_isThorns", m_isThorns);
}

void LifeTimeEntity::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("m_lifeDuration", m_lifeDuration);
}

// Some names return in SubZombieEntity, but the two chains meet only at BaseEntity, so a change to
// one list has to be repeated in the other by hand.
void SubPlantEntity::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("m_showPos", m_showPos);
    fields.Add("m_callState", m_callState);
    fields.Add("m_caster", m_caster);
}

void ShieldEntity::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("parentBaseId", parentBaseId);
    // Listed here because the parent call skips BasePlant, which would otherwise supply it.
    fields.Add("injuryStages", injuryStages);
    fields.Add("m_isInitAttribute", m_isInitAttribute);
}

void UangEntity::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("shieldEntityGuid", shieldEntityGuid);
    fields.Add("m_harmTime", m_harmTime);
    fields.Add("m_addTime", m_addTime);
    fields.Add("m_addValue", m_addValue);
    fields.Add("m_thornsValue", m_thornsValue);
    fields.Add("m_attributeType", m_attributeType);
    fields.Add("m_minusValue", m_minusValue);
    fields.Add("m_startHarm", m_startHarm);
    fields.Add("m_currentHarmTime", m_currentHarmTime);
    fields.Add("m_startAddTime", m_startAddTime);
    fields.Add("m_currentAddTime", m_currentAddTime);
    fields.Add("m_currentAttackers", m_currentAttackers);
    fields.Add("specialValueEntitisGuids", specialValueEntitisGuids);
}

void UnicornHerculesEntity::ListFields(EntityFields& fields) const {
    BasePlant::ListFields(fields);
    fields.Add("m_targetSkill", m_targetSkill);
    fields.Add("m_target", m_target);
    fields.Add("gridSize", gridSize);
    fields.Add("m_isFlip", m_isFlip);
    fields.Add("_selector", _selector);
}

// Stands before ZombieEntity in the source, but its fields still come after those of ZombieEntity.
// The parent call sets the order, not the place of the definition.
void FSMZombieEntity::ListFields(EntityFields& fields) const {
    ZombieEntity::ListFields(fields);
    fields.Add("InitPos", InitPos);
    fields.Add("isNeedAutoStartMove", isNeedAutoStartMove);
    fields.Add("_comFSM", _comFSM);
}

void FairyTalWitchEntity::ListFields(EntityFields& fields) const {
    ZombieEntity::ListFields(fields);
    fields.Add("m_changeSheepSkill", m_changeSheepSkill);
    fields.Add("_selector1", _selector1);
    fields.Add("selectedList", selectedList);
}

void SubZombieEntity::ListFields(EntityFields& fields) const {
    ZombieEntity::ListFields(fields);
    fields.Add("m_showPos", m_showPos);
    fields.Add("m_showGrid", m_showGrid);
    fields.Add("m_offsetWorldPos", m_offsetWorldPos);
    fields.Add("m_callState", m_callState);
}

// The shared part of the zombie classes around it, which all call it first. A field added here
// moves their own fields further down, so dumps from before and after such a change no longer line
// up.
void ZombieEntity::ListFields(EntityFields& fields) const {
    BaseEntity::ListFields(fields);
    fields.Add("endPos", endPos);
    fields.Add("Target", Target);
    fields.Add("InSneak", InSneak);
    fields.Add("m_tDMonster", m_tDMonster);
    fields.Add("m_gridMgr", m_gridMgr);
    fields.Add("isNeedInitStartMove", isNeedInitStartMove);
    fields.Add("injuryStages", injuryStages);
    fields.Add("m_flyState", m_flyState);
    fields.Add("_selector", _selector);
    fields.Add("_selectorOnCharm", _selectorOnCharm);
    fields.Add("_frameCount", _frameCount);
}

void IceGhostZombieEntity::ListFields(EntityFields& fields) const {
    ZombieEntity::ListFields(fields);
    fields.Add("InAppearing", InAppearing);
    fields.Add("m_AppearCountdown", m_AppearCountdown);
}

void LifeTimeZombieEntity::ListFields(EntityFields& fields) const {
    ZombieEntity::ListFields(fields);
    // LifeTimeEntity and EffectObstacleEntity use the same name in chains of their own. The name
    // alone does not tell which class a line comes from.
    fields.Add("m_lifeDuration", m_lifeDuration);
}

}  // namespace zorva::battle
