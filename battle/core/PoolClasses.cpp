/*
 * Links pool keys, class names and constructors through one constant table with a row for each
 * pooled class. ConstructPoolObject uses a key as the row index and has that row's function build
 * the object in the caller's arena. NameOf uses the same index to get the name, while StringToInt
 * searches the names and returns the key. The functions share only this table, which does not
 * change at run time, so they may be called in any order. What holds it together is that a row's
 * position matches its key.
 */
#include "battle/core/PoolClasses.h"

#include <algorithm>

#include "battle/core/InitLoopCreateVo.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/skills/actions/ActionDecorate.h"
#include "battle/skills/actions/ActionDoHarm.h"
#include "battle/skills/actions/BulletActions.h"
#include "battle/skills/actions/CellActions.h"
#include "battle/skills/actions/UnitActions.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/bullets/BoomerangBullet.h"
#include "battle/skills/bullets/DirectionBullet.h"
#include "battle/skills/bullets/LobbedBullets.h"
#include "battle/skills/bullets/PushBullet.h"
#include "battle/skills/bullets/StraightBullets.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/casts/BulletSkillEntity.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/plants/AntSkills.h"
#include "battle/skills/plants/AntlionSkill.h"
#include "battle/skills/plants/BeeSkillEntity.h"
#include "battle/skills/plants/BeetleSkills.h"
#include "battle/skills/plants/LurkerBigSkillEntity_B.h"
#include "battle/skills/plants/MothSkills.h"
#include "battle/skills/plants/OneShotSkills.h"
#include "battle/skills/plants/TreehopperDieSkill.h"
#include "battle/skills/plants/UangSkillEntity.h"
#include "battle/skills/plants/VolleySkills.h"
#include "battle/skills/plants/WeevilSkills.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/summons/CreateMonsterSkillEntity.h"
#include "battle/skills/summons/CreatePlantSkillEntity.h"
#include "battle/skills/zombies/DashSkill.h"
#include "battle/skills/zombies/OctopusSkills.h"
#include "battle/skills/zombies/TorchZombieSkill.h"
#include "battle/skills/zombies/TuiCheGebulinSkill.h"
#include "battle/units/attributes/Attribute.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/collectables/HoneyEntity.h"
#include "battle/units/collectables/StrawberryEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/obstacles/ObstacleEntity.h"
#include "battle/units/plants/BasePlant.h"
#include "battle/units/plants/FormicinaeEntity.h"
#include "battle/units/plants/GuardEntity.h"
#include "battle/units/plants/OneShotPlants.h"
#include "battle/units/plants/PlantKinds.h"
#include "battle/units/plants/PlantSkills.h"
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

// Gives the pooled classes constructor functions with one common signature, so that the table can
// hold plain function pointers. T must derive from PoolObject, since the T* converts to
// PoolObject* on return, and its header must be included above, since a forward declaration is not
// enough to build it.
template <class T>
PoolObject* Make(Arena& arena) {
    // New gets no arguments here, so T must be constructible without any, and whatever is
    // particular to one unit, skill or bullet has to be filled in by the code that asked for the
    // object.
    return arena.New<T>();
}

/// Whether config rows may name the class.
enum class Naming { Config, CodeOnly };

// One row of the table. The key fixes its position, the name answers config text, make builds the
// object, and naming decides whether StringToInt may return the row. The first three are given in
// every row; naming is written only where it differs from Config.
struct PoolClass {
    // Equals the row's index in ListAllType. ConstructPoolObject and NameOf go by position and do
    // not compare it; at run time only StringToInt reads it, as its result.
    PoolKey key;
    // The text that StringToInt matches exactly, upper and lower case included. It is independent
    // of the enumerator's spelling: LIGHTING_MOTH_ENTITY goes with "LightningMothEntity" and
    // HYMENPUS_SKILL_ENTITY with "HymenopusSkillEntity". Changing it changes what config rows must
    // write.
    std::string_view name;
    PoolObject* (*make)(Arena&);
    // A new row is open to config unless it says CodeOnly. The mark affects StringToInt alone;
    // ConstructPoolObject and NameOf treat both kinds alike.
    Naming naming = Naming::Config;
};

// The row order is the lookup. Key 0 takes the first row, BaseBullet, and key 3 the fourth,
// TowardsMultipleCollisionBullet, so a new class needs its enumerator and its row at the same
// position. More rows than POOL_MAX_INDEX do not compile; fewer leave blank rows at the end, with
// key 0 and a null make, which the order check below catches. Config and CodeOnly rows are mixed:
// AntlionSkill may be named, although SelectorInfo before it and ComBananaMonkeyData after it may
// not.
constexpr PoolClass ListAllType[PoolClassName::POOL_MAX_INDEX] = {
    {PoolKey::BASE_BULLET, "BaseBullet", Make<BaseBullet>},
    {PoolKey::PROJILE_BULLET, "ProjileBullet", Make<ProjileBullet>},
    {PoolKey::TOWARDS_BULLET, "TowardsBullet", Make<TowardsBullet>},
    {PoolKey::TOWARDS_MULTIP_COLLISION_BULLET, "TowardsMultipleCollisionBullet", Make<TowardsMultipleCollisionBullet>},
    {PoolKey::BOOMERANG_BULLET, "BoomerangBullet", Make<BoomerangBullet>},
    {PoolKey::SPURTING_BULLET, "SpurtingBullet", Make<SpurtingBullet>},
    {PoolKey::AIR_HIKE_BULLET, "AirHikeBullet", Make<AirHikeBullet>},
    {PoolKey::HORNETS_BULLET, "HornetsBullet", Make<HornetsBullet>},
    {PoolKey::PUSH_BULLET, "PushBullet", Make<PushBullet>},
    {PoolKey::GRID_PROJILE_BULLET, "GridProjileBullet", Make<GridProjileBullet>},
    {PoolKey::DIRECTION_BULLET, "DirectionBullet", Make<DirectionBullet>},
    {PoolKey::BASE_SKILL, "BaseSkill", Make<BaseSkill>},
    {PoolKey::BEE_SKILL, "BeeSkillEntity", Make<BeeSkillEntity>},
    {PoolKey::BULLET_SKILL, "BulletSkillEntity", Make<BulletSkillEntity>},
    {PoolKey::UANG_SKILL, "UangSkillEntity", Make<UangSkillEntity>},
    {PoolKey::MANTIS_SKILL, "MantisSkillEntity", Make<MantisSkillEntity>},
    {PoolKey::WEEVIL_SKILL, "WeevilSkillEntity", Make<WeevilSkillEntity>},
    {PoolKey::SNAIL_BS_BASE, "SnailBigSkillBaseEntity", Make<SnailBigSkillBaseEntity>},
    {PoolKey::SNAIL_BIG_SKILL_P, "SnailBigSkillEntity_P", Make<SnailBigSkillEntity_P>},
    {PoolKey::SNAIL_BIG_SKILL_O, "SnailBigSkillEntity_O", Make<SnailBigSkillEntity_O>},
    {PoolKey::SNAIL_NORMAL_SKILL, "SnailNormalSkillEntity", Make<SnailNormalSkillEntity>},
    {PoolKey::WEEVIL_BIG_SKILL, "WeevilBigSkillEntity_B", Make<WeevilBigSkillEntity_B>},
    {PoolKey::CREATE_MONSTER_SKILL, "CreateMonsterSkillEntity", Make<CreateMonsterSkillEntity>},
    {PoolKey::HORNETS_BIG_SKILL_ENTITY, "HornetsBigSkillEntity_O", Make<HornetsBigSkillEntity_O>},
    {PoolKey::TUICHEGEBULIN_SKILL, "TuiCheGebulinSkill", Make<TuiCheGebulinSkill>},
    {PoolKey::MOTH_SKILL, "MothSkill", Make<MothSkill>},
    {PoolKey::LIGHTNING_MOTH_SKILL, "LightningMothSkill", Make<LightningMothSkill>},
    {PoolKey::LIGHTNING_MOTH_BIG_SKILL, "LightningMothBigSkill", Make<LightningMothBigSkill>},
    {PoolKey::LIGHTNING_CLOUD_SKILL, "LightningCloudSkill", Make<LightningCloudSkill>},
    {PoolKey::DASH_SKILL, "DashSkill", Make<DashSkill>},
    {PoolKey::OCTOPUS_SPRAY_SKILL, "OctopusSpraySkill", Make<OctopusSpraySkill>},
    {PoolKey::OCTOPUS_INK_SKILL, "OctopusInkSkill", Make<OctopusInkSkill>},
    {PoolKey::SHIELD_ENTITY, "ShieldEntity", Make<ShieldEntity>},
    {PoolKey::LURKER_BIG_SKILL, "LurkerBigSkillEntity_B", Make<LurkerBigSkillEntity_B>},
    {PoolKey::SKILL_ACTION, "SkillAction", Make<SkillAction>},
    {PoolKey::UNICORNHERCULES_SKILL, "UnicornHerculesSkillEntity", Make<UnicornHerculesSkillEntity>},
    {PoolKey::UNICORNHERCULES_BIGSKILL_O, "UnicornHerculesBigSkillEntity_O", Make<UnicornHerculesBigSkillEntity_O>},
    {PoolKey::UNICORNHERCULES_BIGSKILL_P, "UnicornHerculesBigSkillEntity_P", Make<UnicornHerculesBigSkillEntity_P>},
    {PoolKey::CREATE_PLANT_SKILL_ENTITY, "CreatePlantSkillEntity", Make<CreatePlantSkillEntity>},
    {PoolKey::HYMENPUS_SKILL_ENTITY, "HymenopusSkillEntity", Make<HymenopusSkillEntity>},
    {PoolKey::AMANITA_SKILL, "AmanitaSkill", Make<AmanitaSkill>},
    {PoolKey::FROSTTRAP_SKILL, "FrostTrapSkill", Make<FrostTrapSkill>},
    {PoolKey::MORNINGGLORY_SKILL, "MorningGlorySkill", Make<MorningGlorySkill>},
    {PoolKey::TORCHZOMBIE_SKILL, "TorchZombieSkill", Make<TorchZombieSkill>},
    {PoolKey::FORMICINE_SKILL, "FormicinaeSkill", Make<FormicinaeSkill>},
    {PoolKey::FORMICINE_BIG_SKILL, "FormicinaeBigSkill", Make<FormicinaeBigSkill>},
    {PoolKey::TDSKILLDATAVO, "TDSkillDataVo", Make<TDSkillDataVo>},
    {PoolKey::TDSKILLEFFECTVO, "TDSkillEffectVo", Make<TDSkillEffectVo>},
    {PoolKey::TDSKILLHARMVO, "TDSkillHarmVo", Make<TDSkillHarmVo>},
    {PoolKey::BASE_PLANT, "BasePlant", Make<BasePlant>},
    {PoolKey::SUB_PLANT_ENTITY, "SubPlantEntity", Make<SubPlantEntity>},
    {PoolKey::GUARD_ENTITY, "GuardEntity", Make<GuardEntity>},
    {PoolKey::HONEY_ENTITY, "HoneyEntity", Make<HoneyEntity>},
    {PoolKey::BEE_ENTITY, "BeeEntity", Make<BeeEntity>},
    {PoolKey::SNAIL_ENTITY, "SnailEntity", Make<SnailEntity>},
    {PoolKey::UANG_ENTITY, "UangEntity", Make<UangEntity>},
    {PoolKey::ZOMBIE_ENTITY, "ZombieEntity", Make<ZombieEntity>},
    {PoolKey::WEEVIL_ENTITY, "WeevilEntity", Make<WeevilEntity>},
    {PoolKey::SCORPION_ENTITY, "ScorpionEntity", Make<ScorpionEntity>},
    {PoolKey::STRAWBERRY_ENTITY, "StrawberryEntity", Make<StrawberryEntity>},
    {PoolKey::SUB_ZOMBIE_ENTITY, "SubZombieEntity", Make<SubZombieEntity>},
    {PoolKey::LIFE_TIME_ZOMBIE_ENTITY, "LifeTimeZombieEntity", Make<LifeTimeZombieEntity>},
    {PoolKey::FAIRYTAL_WITCH_ENTITY, "FairyTalWitchEntity", Make<FairyTalWitchEntity>},
    {PoolKey::LIGHTING_MOTH_ENTITY, "LightningMothEntity", Make<LightningMothEntity>},
    {PoolKey::LIFE_TIME_ENTITY, "LifeTimeEntity", Make<LifeTimeEntity>},
    {PoolKey::EFFECT_OBSTACLE_ENTITY, "EffectObstacleEntity", Make<EffectObstacleEntity>},
    {PoolKey::SANDSTORM_ZOMBIE_ENTITY, "SandstormZombieEntity", Make<SandstormZombieEntity>},
    {PoolKey::ICE_GHOST_ZOMBIE_ENTITY, "IceGhostZombieEntity", Make<IceGhostZombieEntity>},
    {PoolKey::HORN_ZOMBIE_ENTITY, "HornZombieEntity", Make<HornZombieEntity>},
    {PoolKey::UNICORNHERCULES_ENTITY, "UnicornHerculesEntity", Make<UnicornHerculesEntity>},
    {PoolKey::HYMENOPUS_ENTITY, "HymenopusEntity", Make<HymenopusEntity>},
    {PoolKey::FORMICINE_ENTITY, "FormicinaeEntity", Make<FormicinaeEntity>},
    {PoolKey::AMANITA_ENTITY, "AmanitaEntity", Make<AmanitaEntity>},
    {PoolKey::FROSTTRAP_ENTITY, "FrostTrapEntity", Make<FrostTrapEntity>},
    {PoolKey::MORNINGGLORY_ENTITY, "MorningGloryEntity", Make<MorningGloryEntity>},
    {PoolKey::OBSTACLE_ENTITY, "ObstacleEntity", Make<ObstacleEntity>},
    {PoolKey::TIMBOZOMBIE_ENTITY, "TimboZombieEntity", Make<TimboZombieEntity>},
    {PoolKey::ANTLION_ENTITY, "AntlionEntity", Make<AntlionEntity>},
    {PoolKey::BASE_ATTRIBUTE, "BaseAttribute", Make<BaseAttribute>},
    {PoolKey::FSM_ZOMBIE_ENTITY, "FSMZombieEntity", Make<FSMZombieEntity>},
    {PoolKey::NoAppearObstacleEntity, "NoAppearObstacleEntity", Make<NoAppearObstacleEntity>},
    {PoolKey::BASE_BUFF, "BaseBuff", Make<BaseBuff>},
    {PoolKey::BUFF_MANAGER, "BuffManager", Make<BuffManager>},
    {PoolKey::MOVE_ENTITY, "MoveEntity", Make<MoveEntity>},
    {PoolKey::INIT_LOOP_VO, "InitLoopCreateVo", Make<InitLoopCreateVo>},
    {PoolKey::ZOMBIES_UNIT_VO, "ZombiesUnitVo", Make<ZombiesUnitVo>},
    {PoolKey::ComFSM, "ComFSM", Make<ComFSM>, Naming::CodeOnly},
    {PoolKey::ComMoveStateData, "ComMoveStateData", Make<ComMoveStateData>, Naming::CodeOnly},
    {PoolKey::ComHoneyStorage, "ComHoneyStorage", Make<ComHoneyStorage>, Naming::CodeOnly},
    {PoolKey::ComDash, "ComDash", Make<ComDash>, Naming::CodeOnly},
    {PoolKey::ComParrotPicking, "ComParrotPicking", Make<ComParrotPicking>, Naming::CodeOnly},
    {PoolKey::ComRiderCharge, "ComRiderCharge", Make<ComRiderCharge>, Naming::CodeOnly},
    {PoolKey::ComData, "ComData", Make<ComData>, Naming::CodeOnly},
    {PoolKey::ActionChangeEntity, "ActionChangeEntity", Make<ActionChangeEntity>, Naming::CodeOnly},
    {PoolKey::ActionDoHarm, "ActionDoHarm", Make<ActionDoHarm>, Naming::CodeOnly},
    {PoolKey::ActionAddBuff, "ActionAddBuff", Make<ActionAddBuff>, Naming::CodeOnly},
    {PoolKey::ActionChangeNormalSkill, "ActionChangeNormalSkill", Make<ActionChangeNormalSkill>, Naming::CodeOnly},
    {PoolKey::ActionCreateBullet, "ActionCreateBullet", Make<ActionCreateBullet>, Naming::CodeOnly},
    {PoolKey::ActionCollectHoney, "ActionCollectHoney", Make<ActionCollectHoney>, Naming::CodeOnly},
    {PoolKey::ActionDecorate, "ActionDecorate", Make<ActionDecorate>, Naming::CodeOnly},
    {PoolKey::ActionKill, "ActionKill", Make<ActionKill>, Naming::CodeOnly},
    {PoolKey::PlayGlobalEffect, "ActionPlayGlobalEffect", Make<ActionPlayGlobalEffect>, Naming::CodeOnly},
    {PoolKey::ActionCreateDirectionBullet, "ActionCreateDirectionBullet", Make<ActionCreateDirectionBullet>,
     Naming::CodeOnly},
    {PoolKey::ActionPlayAnim, "ActionPlayAnim", Make<ActionPlayAnim>, Naming::CodeOnly},
    {PoolKey::ActionCreateMonster, "ActionCreateMonster", Make<ActionCreateMonster>, Naming::CodeOnly},
    {PoolKey::Attr_Attack_Interval, "AttackIntervalAttribute", Make<AttackIntervalAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Attack, "AttackAttribute", Make<AttackAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Defend, "DefendAttribute", Make<DefendAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_HP, "HpAttribute", Make<HpAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_MoveSpeed, "MoveSpeedAttribute", Make<MoveSpeedAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Shield, "ShieldAttribute", Make<ShieldAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Attack_Pct, "AttackPctAttribute", Make<AttackPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Defend_Pct, "DefendPctAttribute", Make<DefendPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_HP_Pct, "HpPctAttribute", Make<HpPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_MoveSpeed_Pct, "MoveSpeedPctAttribute", Make<MoveSpeedPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_Shield_Pct, "ShieldPctAttribute", Make<ShieldPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_HarmAddPct, "HarmAddPctAttribute", Make<HarmAddPctAttribute>, Naming::CodeOnly},
    {PoolKey::Attr_HarmMinusPct, "HarmMinusPctAttribute", Make<HarmMinusPctAttribute>, Naming::CodeOnly},
    {PoolKey::SelectorInfo, "SelectorInfo", Make<SelectorInfo>, Naming::CodeOnly},
    {PoolKey::AntlionSkill, "AntlionSkill", Make<AntlionSkill>},
    {PoolKey::ComBananaMonkeyData, "ComBananaMonkeyData", Make<ComBananaMonkeyData>, Naming::CodeOnly},
    {PoolKey::ActionCreateProjileBullet, "ActionCreateProjileBullet", Make<ActionCreateProjileBullet>,
     Naming::CodeOnly},
    {PoolKey::TreehopperEntity, "TreehopperEntity", Make<TreehopperEntity>},
    {PoolKey::TreehopperDieSkill, "TreehopperDieSkill", Make<TreehopperDieSkill>},
    {PoolKey::ComMoveToTarget, "ComMoveToTarget", Make<ComMoveToTarget>, Naming::CodeOnly},
    {PoolKey::ActionFSMTransition, "ActionFSMTransition", Make<ActionFSMTransition>, Naming::CodeOnly},
    {PoolKey::BaboonZombie, "BaboonZombie", Make<BaboonZombie>},
    {PoolKey::ComAlienBossRecycleBullet, "ComAlienBossRecycleBullet", Make<ComAlienBossRecycleBullet>,
     Naming::CodeOnly},
};
// Runs while compiling, which the constexpr table allows. Two swapped rows, giving keys such as 4,
// 6, 5, 7, stop the build. It asks only that no key is smaller than the one before, so keys must
// also be distinct and without gaps: then ascending order from 0 puts each row at its own key.
static_assert(std::ranges::is_sorted(ListAllType, {}, &PoolClass::key), "the table is indexed by key");

}  // namespace

// Makes a new object on each call and looks for none to reuse. The key must be that of a row;
// Unknown, which StringToInt returns for a name it does not accept, stands for no class, so a
// caller has to deal with it first.
PoolObject* ConstructPoolObject(PoolKey key, Arena& arena) {
    // The cast turns the key into a position, and the row found there supplies the function:
    // DASH_SKILL leads to Make<DashSkill>, so the returned pointer refers to a DashSkill.
    return At(ListAllType, static_cast<int32_t>(key)).make(arena);
}

// Compares the name with one row after another, so the cost grows with the table, unlike the
// lookup by key. "DashSkill" gives DASH_SKILL; "dashskill" matches no row and "ComDash" matches
// one marked CodeOnly, and both give Unknown. The caller cannot tell these two cases apart.
PoolKey PoolClassName::StringToInt(std::string_view name) {
    const PoolClass* found = std::ranges::find(ListAllType, name, &PoolClass::name);
    // The comparison with the end has to come first: without a match, found points past the last
    // row and must not be read.
    return found != std::end(ListAllType) && found->naming == Naming::Config ? found->key : PoolKey::Unknown;
}

// Works for CodeOnly rows too, so it is not a full inverse of StringToInt: the key ComFSM gives
// "ComFSM", but that name gives Unknown. The view refers to a string literal and stays valid after
// the call.
std::string_view PoolClassName::NameOf(PoolKey key) {
    // Unknown has no row, so it is answered before the key is used as an index.
    return key == PoolKey::Unknown ? "" : At(ListAllType, static_cast<int32_t>(key)).name;
}

}  // namespace zorva::battle
