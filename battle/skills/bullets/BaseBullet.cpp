/*
 * Runs a bullet from creation to its last hit. InitBullet takes over a harm record, reads the unit
 * rows, then places the bullet and starts its movement. After that, Move carries it forward and
 * keeps its hit box and grid cell current, while Update selects the units it touches and hits them
 * in order of flight until its hit count is used up. The harm record is rewritten for each target,
 * so the values that must survive between hits are kept in the bullet itself. Change replaces a
 * bullet in flight with another unit built from a copy of the record.
 */
#include "battle/skills/bullets/BaseBullet.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/skills/actions/ActionDoHarm.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/records/UnitRows.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

namespace {

// The highest column accepted is the column count itself, one past the last zero-based column,
// whereas rows end at the count minus one.
constexpr int LastColumn = TDCommonDef::GRID_COL_CNT;
constexpr int LastRow = TDCommonDef::GRID_ROW_CNT - 1;

}  // namespace

// ---- Set-up ----

void BaseBullet::InitBulletNoHarmVo(FixVector2 otherOffset, Fix64 gridY, int baseID) {
    Trace(TraceId::BaseBullet_InitBulletNoHarmVo, otherOffset, gridY, baseID);
    InitBullet(harmVo, otherOffset, gridY, baseID);
}

// The order matters: the rows supply the type for the guid and the effect id, the guid goes into
// the record, and InitMoveEntity at the end needs both the position and the move speed attribute.
// `vo` must not be null, and the bullet owns it from here on.
void BaseBullet::InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) {
    Trace(TraceId::BaseBullet_InitBullet, otherOffset, gridY, baseID);
    TakeRecordAndRows(vo, baseID);
    CreateGuid(EnitityType);
    m_subType = m_tDHeroAttribute->subType;
    HeroType = 0;
    // The row's effect wins only if it is positive; otherwise the record keeps its own.
    if (m_tDHeroAttribute->hitEffectID > 0) vo->hitEffectID = m_tDHeroAttribute->hitEffectID;
    vo->bulletGuid = Guid;
    m_harmPct = vo->harmPct;
    m_caster = Battle().GetEntity(vo->casterGuid);
    // The type is stored separately, so the side to attack does not depend on m_caster. Without a
    // caster it keeps its reset value of 0.
    if (m_caster) casterEntityType = m_caster->EnitityType;
    targetGridIndexY = gridY;

    InitColliderAttribute();
    // A parent guid of -1 means a start at the caster. A bullet made by Change carries the guid of
    // the one it replaces, and so starts where that one is.
    InitPos(vo->parentGuid == -1 ? vo->casterGuid : vo->parentGuid, otherOffset, gridY);
    InitColliderRectAfterInitPos();
    InitAttribute();
    ShowInView();
    InitMoveEntity();
}

void BaseBullet::TakeRecordAndRows(TDSkillHarmVo* vo, int baseID) {
    harmVo = vo;
    m_hitCount = Harm().hitCount;
    // Fire overwrites the attack in the record, so the base value is saved here. With a base of
    // 100 and a factor of 1.5 each hit deals from 150; reading the record back would make the
    // second 225.
    m_attackNum = Harm().caseterAttack;

    const UnitRows rows = UnitRows::Find(baseID);
    m_tdHero = rows.hero;
    m_tDHeroAttribute = rows.body;
    EnitityType = Require(rows.body).unitType;
    m_baseId = baseID;
    Attribute = Take<BaseAttribute>(PoolKey::BASE_ATTRIBUTE);
}

void BaseBullet::InitPos(int parentGuid, FixVector2 otherOffset, Fix64 gridY) {
    Trace(TraceId::BaseBullet_InitPos, parentGuid, otherOffset, gridY);
    const BaseEntity* parent = Battle().GetEntity(parentGuid);
    // With no parent in the battle the position is left as it was.
    if (!parent) return;
    FixVector2 origin = parent->WorldPostion;
    // With FollowCastYIdx set the bullet keeps its parent's height; otherwise it takes the height
    // of row `gridY`.
    if (!FollowCastYIdx) origin.y = Battle().Grids->GetGridWorldY(gridY);
    WorldPostion = origin + parent->m_bulletOffset + otherOffset + m_bulletOffset;
}

void BaseBullet::InitMoveEntity() {
    Trace(TraceId::BaseBullet_InitMoveEntity);
    TakeRowMovement();
    const Fix64 endColumn(m_tDHeroAttribute->bulletXIdx);
    // Only x is taken from the end column. The bullet's own y is kept, so the flight stays level.
    WalkTo({Battle().Grids->ServerToClientPos(endColumn, targetGridIndexY).x, WorldPostion.y});
}

void BaseBullet::TakeMovement() {
    m_moveEntity = Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    m_moveEntity->Init(MoveType::Towards, Attributes().GetAttribute(AttributeType::MoveSpeed), this);
}

void BaseBullet::TakeRowMovement() {
    TakeMovement();
    m_moveEntity->m_isMoveY = false;
}

// A bullet that replaces another has no caster once the shooter has left.
int BaseBullet::FarColumn() const {
    // With a column count of 9, a caster in column 8 or beyond gets column 9, and any other
    // caster, or none, gets 8.
    return m_caster && m_caster->GridIndex.x >= LastColumn - 1 ? LastColumn : LastColumn - 1;
}

FixVector2 BaseBullet::PointInColumn(int column) const {
    const Fix64 row = m_caster ? m_caster->GridIndex.y : targetGridIndexY;
    return {Battle().Grids->ServerToClientPos(Fix64(column), row).x, WorldPostion.y};
}

// Finds the successor's unit id in the attribute column named by field 1. This bullet is not
// removed here; the caller does that when the result is not null.
BaseEntity* BaseBullet::Change(const FieldList& param, int audioId) {
    Trace(TraceId::BaseBullet_Change, audioId);
    const std::optional<std::string> column = Require(m_tDHeroAttribute).Item(param.Text(1));
    if (!column || column->empty()) return nullptr;
    const int unitId = ParseInt32(*column);
    const TDHeroAttribute* body = UnitRows::Find(unitId).body;
    if (!body) return nullptr;

    // Nothing is taken from a pool until the unit id has proved to have a row, so the early
    // returns leave nothing to give back.
    auto* successor = Take<BaseBullet>(body->HeroPoolTypeKey);
    TDSkillHarmVo* vo = TDSkillHarmVo::Clone(Harm());
    vo->parentGuid = Guid;
    // Must come before InitBullet, which copies the attack into the bullet: 100 with a factor of
    // 1.5 starts the successor at 150.
    if (param.size() > 2) vo->caseterAttack *= param.Fix(2);
    if (audioId > 0) vo->audioId = audioId;
    successor->TdData = TdData;
    successor->InitBullet(vo, FixVector2::Zero, Harm().bulletY, unitId);
    // Set again after InitBullet, which ignores an id that is not positive. Here the new body's id
    // applies even if it is 0, and the effect of the old bullet is not inherited.
    vo->hitEffectID = body->hitEffectID;
    Battle().AddBullet(successor);
    return successor;
}

void BaseBullet::OnPoolReset() {
    Trace(TraceId::BaseBullet_OnPoolReset);
    // The fire actions and the harm record are owned and go back to their pools. The source skill
    // is only pointed at, so its pointer is just cleared.
    ActionUtil::DisposeList(ListFireAction);
    DisposeAndClear(harmVo);
    SourceSkill = nullptr;
    baseEntities.clear();
    HitUnits.clear();
    FollowCastYIdx = true;
    BaseEntity::OnPoolReset();
    m_caster = nullptr;
    casterEntityType = m_hitCount = 0;
    m_attackNum = m_harmPct = targetGridIndexY = Fix64::Zero;
    m_turn = false;
}

// ---- The frame ----

void BaseBullet::Move(Fix64 deltaTime) {
    Trace(TraceId::BaseBullet_Move, deltaTime);
    if (m_waitMs || RemoveState) return;
    m_isMove = Movement().IsMoving;
    if (!m_isMove) return;
    m_moveEntity->Move(deltaTime);
    WorldPostion = m_moveEntity->WorldPostion;
    // The hit box and the cell both follow from the new position, and the hit tests in Update rely
    // on both being current.
    CenterHitBox();
    FollowGrid();
}

void BaseBullet::FollowGrid() {
    TDGridManager& grid = *Battle().Grids;
    const FixVector2 oldIndex = GridIndex;
    // World y falls as rows go down, hence the minus sign. With cells of 80 by 100 and no parent
    // offset, the point (130, -250) lies in column 1, row 2. Floor puts x = -10 in column -1,
    // where a plain cast to int would give 0.
    GridIndex = {Fix64::Floor(WorldPostion.x / grid.ClientCellSize.x),
                 Fix64::Floor((-WorldPostion.y + grid.parentOffsetY) / grid.ClientCellSize.y)};
    X = static_cast<int>(GridIndex.x);
    Y = static_cast<int>(GridIndex.y);
    if (GridIndex != oldIndex) grid.UpdateGrid(this, oldIndex, GridIndex);
}

void BaseBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::BaseBullet_Update, deltaTime);
    if (m_waitMs) CoolSetWaitTime(deltaTime);
    if (RemoveState) return;
    // A bullet that has come to a stop is marked for removal and makes no further hit test.
    if (HasStopped()) {
        RemoveState = true;
    } else {
        TestHit();
    }
}

void BaseBullet::CoolSetWaitTime(Fix64 deltaTime) {
    Trace(TraceId::BaseBullet_CoolSetWaitTime, deltaTime);
    m_createMs += deltaTime;
    if (m_createMs >= m_setwaitms) m_waitMs = false;
}

bool BaseBullet::HasStopped() const {
    return !Movement().IsMoving;
}

// ---- Finding hits ----

void BaseBullet::TestHit() {
    Trace(TraceId::BaseBullet_TestHit);
    SortAndDoHitEntity(SelectHitEntities());
    // Comes last because SelectByParam returns a list that lives inside the selection.
    DisposeAndClear(hitSelection);
}

UnitList* BaseBullet::SelectHitEntities() {
    Trace(TraceId::BaseBullet_SelectHitEntities);
    switch (Require(Harm().skillLo).hitSelector) {
        case TDCommonDef::HIT_SELECTOR_PARAM: return SelectByParam();
        case TDCommonDef::HIT_SELECTOR_NORMAL: return SelectedNormalHitEntities();
        default: return SelectedAllGridHitEntities();
    }
}

UnitList* BaseBullet::SelectByParam() {
    // A bullet made by Change is given no source skill, so the row then comes from its harm
    // record.
    const TDSkill& row = SourceSkill ? SourceSkill->SkillLo() : *harmVo->skillLo;
    hitSelection = AttackSelector::Selector(this, row.targetParamAttack, row);
    hitSelection->Parse();
    return &hitSelection->listEntity;
}

// The bullet's cell and its two neighbours in the row, in the direction of flight.
UnitList* BaseBullet::SelectedNormalHitEntities() {
    Trace(TraceId::BaseBullet_SelectedNormalHitEntities);
    baseEntities.clear();
    const TDGridManager& grid = *Battle().Grids;
    const int posTypes = harmVo->skillLo->posTypes;
    const int row = static_cast<int>(GridIndex.y);
    // A plant's bullet in column 4 looks at columns 3, 4 and 5 in that order; any other caster
    // type gives 5, 4 and 3.
    const int step = casterEntityType == EntityType::Plant ? 1 : -1;
    for (const int offset : {-step, 0, step}) {
        const TDGrid* cell = grid.GetGridByXYForBattleMgr(WrappingAdd(X, offset), row);
        if (!cell) continue;
        const std::vector<BaseEntity*>& enemies = EnemiesOn(*cell);
        for (auto unit = enemies.rbegin(); unit != enemies.rend(); ++unit) {
            if (!IsNormalHit(**unit, posTypes)) continue;
            const bool shields = EntitySubType::IsShield((*unit)->SubType());
            // A shield takes the hit alone: units gathered earlier are dropped, and the remaining
            // units and cells are not looked at.
            if (shields) baseEntities.clear();
            baseEntities.push_back(*unit);
            if (shields) return &baseEntities;
        }
    }
    return &baseEntities;
}

bool BaseBullet::IsNormalHit(BaseEntity& unit, int posTypes) const {
    // POSB_105 skips both the air test and the position test. Otherwise air monsters are out of
    // reach, and the position bits must share at least one bit: 6 and 4 match, 6 and 1 do not.
    const bool isInReach = posTypes == AttackPosType::POSB_105 ||
                           (unit.MonsterType() != MonsterType::Air && (unit.m_posType & posTypes) != 0);
    return isInReach && !HasHit(unit.Guid) && unit.CanHit() && Overlaps(unit.m_boxRect);
}

// The bullet's cell and three of its neighbours.
UnitList* BaseBullet::SelectedAllGridHitEntities() {
    Trace(TraceId::BaseBullet_SelectedAllGridHitEntities);
    TDGridManager& grid = *Battle().Grids;
    const FixVector2 index = grid.GetXYEx(WorldPostion);
    // Null means that the bullet is outside the field, which SortAndDoHitEntity accepts. A
    // negative column passes this test, and cells the grid does not return are skipped in the loop
    // below.
    if (index.y < 0 || index.y > LastRow || index.x > LastColumn) return nullptr;
    ListCellsAround({static_cast<int>(index.x), static_cast<int>(index.y)},
                    grid.GetGridQuarterXY(WorldPostion, index.x, index.y));

    baseEntities.clear();
    const int posTypes = harmVo->skillLo->posTypes;
    for (const auto [column, row] : tmp1) {
        const TDGrid* cell = grid.GetGridByXY(column, row);
        if (!cell) continue;
        const std::vector<BaseEntity*>& enemies = EnemiesOn(*cell);
        for (auto at = enemies.rbegin(); at != enemies.rend(); ++at) {
            BaseEntity& unit = **at;
            if (AttackPosType::Reaches(posTypes, unit.m_posType) && unit.CanHit() && !HasHit(unit.Guid) &&
                RecContains(unit.m_boxRect)) {
                baseEntities.push_back(&unit);
            }
        }
    }
    return &baseEntities;
}

void BaseBullet::ListCellsAround(Cell centre, int quarter) {
    // Both lower quarters test the same cells, and neither the one straight below; reports depend on it.
    static constexpr Cell upperLeft[]{{-1, -1}, {-1, 0}, {0, -1}};
    static constexpr Cell upperRight[]{{0, -1}, {1, -1}, {1, 0}};
    static constexpr Cell lower[]{{-1, 0}, {-1, 1}, {1, 1}};
    const auto& offsets = quarter == TDCommonDef::GRID_CELL_LEFT_UP    ? upperLeft
                          : quarter == TDCommonDef::GRID_CELL_RIGHT_UP ? upperRight
                                                                       : lower;
    // The centre goes in without a bounds test; its neighbours pass through TryAddGrid. For centre
    // (0, 2) in the upper left quarter, the two cells in column -1 are dropped and (0, 2) and (0,
    // 1) remain.
    tmp1.assign(1, centre);
    for (const Cell offset : offsets) TryAddGrid(centre.column + offset.column, centre.row + offset.row);
}

void BaseBullet::TryAddGrid(int x, int y) {
    Trace(TraceId::BaseBullet_TryAddGrid, x, y);
    if (x >= 0 && x <= LastColumn && y >= 0 && y <= LastRow) tmp1.push_back({x, y});
}

const std::vector<BaseEntity*>& BaseBullet::EnemiesOn(const TDGrid& cell) const {
    // Any caster type other than Zombie attacks the zombies.
    return casterEntityType == EntityType::Zombie ? cell.Plants : cell.Zombies;
}

// ---- Hitting ----

void BaseBullet::SortAndDoHitEntity(UnitList* list) {
    Trace(TraceId::BaseBullet_SortAndDoHitEntity);
    if (!list) return;
    // The order decides who is hit when the hit count is smaller than the list. For units at x 300
    // and 500, a zombie's or turned bullet hits 500 first, and other bullets hit 300 first.
    if (m_turn || casterEntityType == EntityType::Zombie) {
        list->Sort([](const BaseEntity* a, const BaseEntity* b) {
            Trace(TraceId::BaseBullet_CompareDescending);
            return b->WorldPosX().CompareTo(a->WorldPosX());
        });
    } else {
        list->Sort([](const BaseEntity* a, const BaseEntity* b) {
            Trace(TraceId::BaseBullet_CompareAscending);
            return a->WorldPosX().CompareTo(b->WorldPosX());
        });
    }
    for (int i = 0; i < list->size(); ++i) {
        if (OnHit((*list)[i])) return;
    }
}

bool BaseBullet::OnHit(BaseEntity* baseEntity) {
    Trace(TraceId::BaseBullet_OnHit);
    Fire(baseEntity->Guid);
    // Remembers the unit, so that the normal and all-grid selections leave it out while the bullet
    // passes through it on later frames.
    MarkHit(baseEntity->Guid);
    if (!SpendHit()) return false;
    Vanish();
    return true;
}

bool BaseBullet::SpendHit() {
    m_hitCount = WrappingSubtract(m_hitCount, 1);
    // A hit count of 3 allows three hits. A count that starts at 0 or below still allows one,
    // because the test follows the subtraction.
    return m_hitCount <= 0;
}

bool BaseBullet::HasHit(int guid) const {
    // The binary search needs HitUnits in ascending order, which MarkHit keeps up: adding 5 to [3,
    // 8] gives [3, 5, 8].
    return std::ranges::binary_search(HitUnits, guid);
}

void BaseBullet::MarkHit(int guid) {
    HitUnits.insert(std::ranges::upper_bound(HitUnits, guid), guid);
}

void BaseBullet::Fire(int targetGuid) {
    Trace(TraceId::BaseBullet_Fire, targetGuid);
    if (targetGuid == -1) return;
    TDSkillHarmVo& hit = Harm();
    const Fix64 attack = AimAt(targetGuid, m_attackNum);
    // If the target is gone or dead only the direct harm is skipped; the splash and the fire
    // actions still run.
    if (BaseEntity* unit = Battle().GetEntity(targetGuid); IsAlive(unit)) {
        hit.targetHeroBaseId = DoHarmReport::StatisticsBaseId(*unit);
        // The record is used again for each target, so defence and harmPct are set anew. A unit
        // that yields no defence gets the default values.
        hit.defence = Fix64::Zero;
        hit.harmPct = CalculateAttrUtils::CalAttrDefence(unit).value_or(Defence{}).harmPct;
        hit.caseterAttack = attack * ActionDoHarm::CalcAtkRate(SourceSkill);
        DoHarmReport::DoHarm(&hit, TdData);
        hit.gridX = unit->X;
        hit.gridY = unit->Y;
    }
    Splash();
    if (ListFireAction.empty()) return;
    fireTargets.assign(1, targetGuid);
    RunFireActions();
}

Fix64 BaseBullet::AimAt(int targetGuid, Fix64 attack) {
    // The guid must be in the record before the percentage is calculated from it. A result of 0.2
    // turns an attack of 100 into 120.
    Harm().targetGuid = targetGuid;
    return attack * (1 + EffectParamParseUtils::CalculateHarmPct(Harm(), Battle()));
}

void BaseBullet::Splash() {
    EffectParamParseUtils::Spurting(Harm(), Battle());
    EffectParamParseUtils::BoomEffect(Harm(), Battle());
}

void BaseBullet::RunFireActions() {
    for (ActionBase* action : ListFireAction) {
        // The cast gives null if SourceSkill is null or is not a SkillAction, and the action then
        // receives a null skill.
        action->Exe(fireTargets, Battle().Selector->TmpGridList, dynamic_cast<SkillAction*>(SourceSkill));
    }
}

}  // namespace zorva::battle
