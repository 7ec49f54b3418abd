/*
 * Turns config ids into live units and bullets. An id leads to a `TDHero` row and from there to a
 * `TDHeroAttribute` row, whose pool key picks the object to take. The object is bound to the
 * battle, marked or filled by the particular creation method, set up, and added to the battle
 * last. `Init` must come first, since the lookup gives null without a battle. `Create` and
 * `CreateBullet` hand a failed lookup on as null, while `CreateFormicinaeEntity` requires a unit.
 */
#include "battle/core/EntityCreator.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDBattleRefere.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/plants/FormicinaeEntity.h"

namespace zorva::battle {
namespace {

// Second step for an id that matched a monster: `monsterid`, not the monster's own id, selects the
// hero row.
const TDHero* HeroOf(const TDMonster& monster) {
    const TDHero* hero = Tables().getBaseDataLO<TDHero>(monster.monsterid);
    if (!hero) TDBattleLog::Log(">>>>>>>>>>>>tDMonster.monsterid = {} 在 TDHero里面找不到对应数据", monster.monsterid);
    return hero;
}

}  // namespace

// Keeps only the address, so the battle must stay alive while units are made; `OnPoolReset` drops
// it.
void EntityCreator::Init(TDBattleData& battle) {
    Trace(TraceId::EntityCreator_Init);
    battleData = &battle;
}

void EntityCreator::CreateInitEntity(const InitEntityMap& initialUnits, LoopCreatorMap& creators) {
    Trace(TraceId::EntityCreator_CreateInitEntity);
    // Without initial units the referee's targets and `creators` stay as they were.
    if (initialUnits.empty()) return;
    TDBattleRefere& referee = *Require(battleData).m_referee;
    referee.ForgetTargets();
    creators.clear();  // A restarted embattle phase comes here again.

    int32_t index = 0;
    for (const auto& [key, entry] : initialUnits) {
        // An entry repeats only when both its cooling time and its count are above 0. `creators`
        // is keyed by unit id, so a second repeating entry for the same unit throws, while
        // one-time entries may share an id.
        if (entry->coolTime > 0 && entry->count > 0) {
            if (!creators.emplace(entry->heroId, entry).second) {
                Throw<KeyError>("The level repeats the unit {} in two entries", entry->heroId);
            }
            entry->currentCoolTime = Fix64(entry->coolTime);
        }
        const FixVector2 position(Fix64::Parse(entry->row), Fix64::Parse(entry->colunm));
        // Repeating entries come through here too, so they place a unit at once as well as being
        // listed for later.
        if (const BaseEntity* unit = Create(entry->heroId, position, entry->type, CreateType::Initial, -1)) {
            referee.NoteInitialUnit(index, unit->Guid);
        }
        // Failed entries count too, which keeps the index equal to the entry's place in
        // `initialUnits`: if the second of three fails, the referee is told of 0 and 2.
        ++index;
    }
}

BaseEntity* EntityCreator::CreateLoopEntity(const InitLoopCreateVo& creator) {
    Trace(TraceId::EntityCreator_CreateLoopEntity);
    const bool isPlant = creator.type == TeamType::Left;
    // Drawn once per call and before a cell is checked, so a full row uses up a draw as well.
    const Fix64 row(Require(battleData).Ramdoms->Next(0, TDCommonDef::GRID_ROW_CNT));
    // Plants search columns 1 to 8 and the other side 3 to 6, both upwards: with 3 and 4 taken, a
    // zombie goes to 5.
    const auto [firstColumn, lastColumn] = isPlant ? std::pair(1, 8) : std::pair(3, 6);
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
        if (!Require(battleData->Grids->GetGridByXY(Fix64(column), row)).CanPlant()) continue;
        const int32_t team = isPlant ? TeamType::Left : TeamType::Right;
        // The first free cell settles the call. If `Create` fails there, its null is returned and
        // no further column is tried.
        return Create(creator.heroId, {Fix64(column), row}, team, CreateType::Loop, -1);
    }
    return nullptr;
}

BaseEntity* EntityCreator::Create(int32_t baseId, FixVector2 position, int32_t teamType, CreateType createType,
                                  int32_t guid) {
    Trace(TraceId::EntityCreator_Create, baseId, position, teamType, createType, guid);
    BaseEntity* unit = CreateEntity(baseId, teamType);
    if (!unit) {
        TDBattleLog::Log(">>>>>>>>>>>>> baseId = {}创建实体不成功", baseId);
        return nullptr;
    }
    // The marks are set before `InitAndAdd`, so the unit's own `Init` can already read them. A
    // normal unit gets none.
    switch (createType) {
        case CreateType::Normal:
            Trace(TraceId::EntityCreator_SetNormalCreateEntityData, baseId, position, teamType, guid);
            break;
        case CreateType::Initial:
            Trace(TraceId::EntityCreator_SetInitEntityData, baseId, position, teamType);
            unit->isInitEntity = true;
            break;
        case CreateType::Loop:
            Trace(TraceId::EntityCreator_SetLoopCreateEntityData, baseId, position, teamType);
            unit->isLoopCreateEntity = true;
            break;
    }
    InitAndAdd(*unit, baseId, position, teamType);
    return unit;
}

// `Init` runs before `AddEntity`, so the battle receives a unit that already has its id, position
// and team. The unit must come from `CreateEntity`, whose success also shows that `battleData` is
// set.
void EntityCreator::InitAndAdd(BaseEntity& unit, int32_t baseId, FixVector2 position, int32_t teamType) {
    unit.Init(baseId, position, teamType);
    battleData->AddEntity(&unit);
}

// Here `teamType` only steers the table lookup; the unit learns its team later, in `Init`.
BaseEntity* EntityCreator::CreateEntity(int32_t baseId, int32_t teamType) {
    Trace(TraceId::EntityCreator_CreateEntity, baseId, teamType);
    const TDHeroAttribute* kind = GetTDHeroAttribute(baseId, teamType);
    if (!kind) return nullptr;
    auto* unit = Take<BaseEntity>(kind->HeroPoolTypeKey);
    unit->TdData = battleData;
    return unit;
}

FormicinaeEntity* EntityCreator::CreateFormicinaeEntity(int32_t baseId, FixVector2 position, int32_t teamType,
                                                        std::optional<std::string_view> normalAnimation) {
    Trace(TraceId::EntityCreator_CreateFormicinaeEntity, baseId, position, teamType);
    // Looked up without a team, so the hero table is tried first whatever side the ant is on. The
    // real `teamType` enters only with `InitAndAdd`.
    FormicinaeEntity& ant = Require(CheckedCast<FormicinaeEntity>(CreateEntity(baseId, TeamType::None)));
    ant.normalAnimation = normalAnimation.value_or("");
    ant.isBigSkillCreate = true;
    InitAndAdd(ant, baseId, position, teamType);
    return &ant;
}

BaseBullet* EntityCreator::CreateBullet(int32_t entityId, TDSkillHarmVo& harm) {
    Trace(TraceId::EntityCreator_CreateBullet, entityId);
    auto* bullet = CheckedCast<BaseBullet>(CreateEntity(entityId, TeamType::None));
    if (!bullet) {
        TDBattleLog::Log(">>>>>>>>>>>>>>>> vo.skillEffectlo.id = {} 填的衍生体id = {} 创建子弹不存在 ",
                         Require(harm.skillEffectlo).id, entityId);
        return nullptr;
    }
    // The bullet is given a clone, not the caller's `harm`. Cloning waits until the bullet exists,
    // so the failing path above leaves no clone behind.
    TDSkillHarmVo* copy = TDSkillHarmVo::Clone(harm);
    bullet->InitBullet(copy, FixVector2::Zero, copy->bulletY, entityId);
    battleData->AddBullet(bullet);
    return bullet;
}

// Follows two or three links. For the zombie team, id 5 may match monster 5 with `monsterid` 12;
// then hero 12 is read, and its `tdHeroAttributeId` names the row returned. A plant with id 5
// starts at hero 5 directly.
const TDHeroAttribute* EntityCreator::GetTDHeroAttribute(int32_t baseId, int32_t teamType) {
    Trace(TraceId::EntityCreator_GetTDHeroAttribute, baseId, teamType);
    if (!battleData) {
        TDBattleLog::Log(">>>>>>>>>>>>战场数据还没有初始化完成就创建实体");
        return nullptr;
    }
    const TDHero* hero = FindHero(baseId, teamType);
    if (!hero) return nullptr;
    const TDHeroAttribute* kind = Tables().getBaseDataLO<TDHeroAttribute>(hero->tdHeroAttributeId);
    if (!kind) {
        TDBattleLog::Log(">>>>>>>>>>>>tDHero.tdHeroAttributeId = {} 在 TDHeroAttribute里面找不到对应数据",
                         hero->tdHeroAttributeId);
    }
    return kind;
}

// The order matters when an id occurs in both tables: the team decides which row wins. A monster
// match is final, so if its hero row is absent the result is null, even if a hero has `baseId`
// itself.
const TDHero* EntityCreator::FindHero(int32_t baseId, int32_t teamType) {
    TDDataManager& tables = Tables();
    if (teamType == TeamType::Right) {
        if (const TDMonster* monster = tables.getBaseDataLO<TDMonster>(baseId)) return HeroOf(*monster);
        if (const TDHero* hero = tables.getBaseDataLO<TDHero>(baseId)) return hero;
        TDBattleLog::Log(">>>>>>>>>>>>GetTDHeroAttribute  baseId = {} 在 TDHero 或 TDMonster 里面找不到对应数据",
                         baseId);
    } else {
        if (const TDHero* hero = tables.getBaseDataLO<TDHero>(baseId)) return hero;
        if (const TDMonster* monster = tables.getBaseDataLO<TDMonster>(baseId)) return HeroOf(*monster);
        TDBattleLog::Log(">>>>>>>>>>>> baseId = {} 在TDMonster里面找不到对应数据", baseId);
    }
    return nullptr;
}

// Leaves `battleData` set; the pointer is cleared in `OnPoolReset`.
void EntityCreator::Dispose() {
    Trace(TraceId::EntityCreator_Dispose);
}

void EntityCreator::OnPoolReset() {
    Trace(TraceId::EntityCreator_OnPoolReset);
    // Keeps a pooled creator from reaching into its former battle; until the next `Init`, lookups
    // log and give null.
    battleData = nullptr;
    BaseObject::OnPoolReset();
}

}  // namespace zorva::battle
