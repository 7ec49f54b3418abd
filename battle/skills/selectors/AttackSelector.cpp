/*
 * Turns a target type or a selector text into a selection, and also runs a few fixed selections at
 * once. The builders chain steps into a pooled SelectorInfo and set its parameters; nothing is
 * selected until its owner calls Parse. The one-shot functions run the same kind of steps directly
 * on the battle's scratch lists, so a caller must finish with one result before asking for the
 * next. In both, the order of steps decides the outcome, above all whether a unit is removed
 * before or after the count is applied.
 */
#include "battle/skills/selectors/AttackSelector.h"

#include <initializer_list>

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/skills/selectors/SelectorSteps.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace AttackSelector {
namespace {

using Step = SelectorParseType;
namespace Direction = GridDirection;

// Both Selector overloads fill this by position and Build unpacks it by position, so the order of
// the fields must match in all three places.
struct Targeting {
    int type;
    int count;
    int reachX;
    int reachY;
    int checkSide;
    int posTypes;
};

// Leaves checkSide and the area alone; a caller whose steps read them sets them afterwards, which
// works because the steps run only in Parse.
SelectorInfo* Pipeline(BaseEntity* caster, int posTypeAry, std::initializer_list<Step> steps) {
    SelectorInfo* info = SelectorInfo::Take();
    info->source = caster;
    info->posTypeAry = posTypeAry;
    for (const Step step : steps) info->Add(step);
    return info;
}

/// The first `count` units of one side in an area around the caster, after a step that orders or thins them.
SelectorInfo* InArea(BaseEntity* caster, const GridArea& area, Step arrange, int count, int checkSide, int posTypeAry) {
    // Distinct comes before the count so that a unit found in several cells uses up one place, and
    // the arranging step comes before it so that the count keeps the first units of that order.
    SelectorInfo* info = Pipeline(caster, posTypeAry,
                                  {Step::GridSelect, Step::EntitySelectType, Step::EntitySelectPosType, arrange,
                                   Step::EntityDistinct, Step::EntitySelectCount});
    // Only reach and direction are copied. The start cell stays at its defaults, which means the
    // cell of the source at the time of the run.
    info->targetDisX = area.reachX;
    info->dirX = area.dirX;
    info->targetDisY = area.reachY;
    info->dirY = area.dirY;
    info->selectCount = count;
    info->checkSide = checkSide;
    return info;
}

// Overwrites the direction that the builder has already set, which is in time because the
// selection has not run yet.
SelectorInfo* Facing(int direction, SelectorInfo* info) {
    info->dirX = direction;
    return info;
}

SelectorInfo* Build(BaseEntity* caster, std::string_view targetParam, const Targeting& targeting) {
    const auto& [type, count, reachX, reachY, side, posTypes] = targeting;
    // A text wins over the target type; the count and reach columns are then not passed on, only
    // side and positions.
    if (!targetParam.empty()) return SelectorParser::Parse(caster, targetParam, side, posTypes);
    switch (type) {
        case SeletorType::Self: return Pipeline(caster, 0, {Step::EntitySelectSelf});
        case SeletorType::Normal: return Selector_Normal(caster, reachX, count, Direction::Higher, side, posTypes);
        case SeletorType::Back: return Selector_Normal(caster, reachX, count, Direction::Lower, side, posTypes);
        case SeletorType::LeftRight: return Selector_Normal(caster, reachX, count, Direction::Both, side, posTypes);
        // Up searches towards lower rows and Down towards higher ones.
        case SeletorType::Up: return Select_UpDownType(caster, reachY, count, Direction::Lower, side, posTypes);
        case SeletorType::Down: return Select_UpDownType(caster, reachY, count, Direction::Higher, side, posTypes);
        case SeletorType::Updown: return Select_UpDownType(caster, reachY, count, Direction::Both, side, posTypes);
        case SeletorType::All: return Select_All(caster, reachX, reachY, count, side, posTypes);
        case SeletorType::Screen_ALL: return Select_All1(caster, side, posTypes);
        case SeletorType::Updown_Right: return Select_Updown_Right(caster, reachX, reachY, count, side, posTypes);
        case SeletorType::Updown_Left: return Select_Updown_Left(caster, reachX, reachY, count, side, posTypes);
        // An unknown type gives a selection without steps, which runs to empty lists instead of
        // failing.
        default: return SelectorInfo::Take();
    }
}

/// The attacked side's units in an area, each once, in the battle's scratch list.
UnitList& VictimsIn(const GridArea& area, int attackType, TDBattleData& battle) {
    UnitList& units = battle.Selector->SelectScratchCells(*battle.Grids, area);
    // Any attackType other than Plant counts as the zombies' side and hits plants.
    const int side = attackType == EntityType::Plant ? EntityType::Zombie : EntityType::Plant;
    EntitySelectType::Exe(battle.Selector->TmpGridList, units, side);
    EntityDistinct::Exe(units);
    return units;
}

}  // namespace

SelectorInfo* Selector(BaseEntity* caster, std::string_view targetParam, const BaseSkill* skill) {
    const BaseSkill& of = Require(skill);
    return Build(caster, targetParam, {of.targetType, of.targetNum, of.xDis, of.yDis, of.checkSide, of.posTypeArr});
}

SelectorInfo* Selector(BaseEntity* caster, std::string_view targetParam, const TDSkill& row) {
    return Build(caster, targetParam, {row.targetType, row.targetNum, row.xdis, row.ydis, row.checkSide, row.posTypes});
}

SelectorInfo* Selector_Normal(BaseEntity* caster, int targetDis, int selectCount, int dir, int checkSide,
                              int posTypeAry) {
    return InArea(caster, {.reachX = targetDis, .dirX = dir}, Step::EntitySelectSortWorldPoxX, selectCount, checkSide,
                  posTypeAry);
}

SelectorInfo* Select_UpDownType(BaseEntity* caster, int targetDis, int selectCount, int dir, int checkSide,
                                int posTypeAry) {
    return InArea(caster, {.reachY = targetDis, .dirY = dir}, Step::EntitySelectSortWorldPoxY, selectCount, checkSide,
                  posTypeAry);
}

SelectorInfo* Select_All(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                         int posTypeAry) {
    const GridArea area{.reachX = xtargetDis, .dirX = Direction::Both, .reachY = ytargetDis, .dirY = Direction::Both};
    // The arranging place is taken by the removal of the caster, so the caster does not use up one
    // of the selectCount places. Nothing sorts the units here.
    return InArea(caster, area, Step::EntitySelectIgnoreSelf, selectCount, checkSide, posTypeAry);
}

SelectorInfo* Select_Updown_Right(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                                  int posTypeAry) {
    return Facing(Direction::Higher, Select_All(caster, xtargetDis, ytargetDis, selectCount, checkSide, posTypeAry));
}

SelectorInfo* Select_Updown_Left(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                                 int posTypeAry) {
    return Facing(Direction::Lower, Select_All(caster, xtargetDis, ytargetDis, selectCount, checkSide, posTypeAry));
}

SelectorInfo* Select_All1(BaseEntity* caster, int checkSide, int posTypeAry) {
    // Starts from all units instead of cells and has no count step, so the skill's target count
    // has no effect on this type.
    SelectorInfo* info =
        Pipeline(caster, posTypeAry, {Step::EntitySelectAll, Step::EntityDistinct, Step::EntitySelectPosType});
    info->targetEntityType = GetTargetEntitiesType(Require(caster), checkSide);
    return info;
}

int GetTargetEntitiesType(int type, bool isCharming, int checkSide) {
    const bool fightsForPlants = type == EntityType::Plant || isCharming;
    const bool wantsOwnSide = checkSide != 0;
    // Opposing is checkSide 0: a plant gets Zombie, a zombie gets Plant, and a charmed zombie gets
    // Zombie. With any other checkSide each of these results flips.
    return fightsForPlants == wantsOwnSide ? EntityType::Plant : EntityType::Zombie;
}

int GetTargetEntitiesType(const BaseEntity& source, int checkSide) {
    return GetTargetEntitiesType(source.EnitityType, source.IsCharmed(), checkSide);
}

UnitList& Select_Cross(BaseEntity* caster, int checkSide, int posTypeAry) {
    constexpr int everyone = 999;
    TDBattleData& battle = Require(caster).Battle();
    std::vector<TDGrid*>& cells = battle.Selector->TmpGridList;
    const int x = static_cast<int>(caster->GridIndex.x);
    const int y = static_cast<int>(caster->GridIndex.y);

    // The row gives columns x - 1 to x + 1. The column pass then skips its start cell, which the
    // row already covers.
    UnitList& units = battle.Selector->SelectScratchCells(
        *battle.Grids, {.column = x, .row = y, .reachX = 1, .dirX = Direction::Both});
    GridSelect::Exe(*battle.Grids, cells,
                    {.column = x, .row = y, .reachY = 1, .dirY = Direction::Both, .ignoreStart = true});
    EntitySelectType::Exe(cells, units, GetTargetEntitiesType(*caster, checkSide));
    EntitySelectPosType::Exe(units, posTypeAry);
    EntityDistinct::Exe(units);
    EntitySelectCount::Exe(units, everyone);
    // The caster is not removed, so it can be among the units when its own side is selected.
    return units;
}

UnitList& SpurtingSelector(int attackType, int gridX, int gridY, int xCount, int yCount, BaseEntity* source,
                           TDBattleData& battle, int posAry, int count) {
    UnitList& units = VictimsIn({gridX, gridY, xCount, Direction::Higher, yCount, Direction::Both}, attackType, battle);
    EntitySelectPosType::Exe(units, posAry);
    // With a count of 3 and the source among the first three units, only two remain after the next
    // step.
    EntitySelectCount::Exe(units, count);
    EntitySelectIgnoreSelf::Exe(units, source);
    return units;
}

UnitList& BoomSelector(int attackType, int gridX, int gridY, int xCount, BaseEntity* source, TDBattleData& battle,
                       int count) {
    // xCount serves both axes, so 1 covers up to 3 by 3 cells. No position step follows.
    UnitList& units = VictimsIn({gridX, gridY, xCount, Direction::Both, xCount, Direction::Both}, attackType, battle);
    EntitySelectCount::Exe(units, count);
    EntitySelectIgnoreSelf::Exe(units, source);
    return units;
}

}  // namespace AttackSelector

}  // namespace zorva::battle
