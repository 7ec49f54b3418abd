/*
 * Holds the steps of a selection as one table of functions indexed by step id, together with the
 * loops that other code applies to lists of its own. Parsing finds an entry through ISelector::Of
 * and lets its reader copy fields into the SelectorInfo; running calls Do, which works on that
 * selection's listGrid and listEntity. AddSide and AddBothSides turn the chosen cells into units,
 * so changes to listGrid affect the units only when they come earlier. Sorts, shuffles and
 * removals decide which entries a later count step keeps, so the order each one leaves matters.
 */
#include "battle/skills/selectors/SelectorSteps.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"

namespace zorva::battle {

namespace {

template <class T>
void KeepFirst(std::vector<T>& list, int count) {
    // Cuts but never grows the list. A count of zero or less empties it, and a count above the
    // size leaves it as it is.
    if (count < std::ssize(list)) list.resize(std::max(count, 0));
}

template <class T>
void RemoveFirst(std::vector<T*>& list, const T* item) {
    // Later occurrences stay, and so does the order of the rest. An item that is not in the list
    // changes nothing.
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

/// Walks from last to first, and overwrites each entry that is to go with the list's last one.
template <class T, class Predicate>
void SwapRemoveIf(std::vector<T>& list, Predicate goes) {
    // Going backwards means that the entry moved into the gap has already been tested and kept, so
    // none is skipped or tested twice. The order changes: A, B, C, D without B becomes A, D, C.
    for (auto i = std::ssize(list) - 1; i >= 0; --i) {
        if (!goes(list[i])) continue;
        list[i] = list.back();
        list.pop_back();
    }
}

// Takes the units from back to front and asks CanHit at this moment: A, B, C with B not hittable
// appends C, A.
void AppendHittable(const std::vector<BaseEntity*>& standing, UnitList& units) {
    for (auto unit = standing.rbegin(); unit != standing.rend(); ++unit) {
        if ((*unit)->CanHit()) units.push_back(*unit);
    }
}

struct Span {
    int64_t first;
    int64_t last;
};

// Clips the reach to 0..lastIndex. Start 2 with reach 3 in both directions and lastIndex 8 gives 0
// to 5. A start off the grid can still reach into it: start -1, reach 3, Higher gives 0 to 2. If
// nothing lies on the grid, first exceeds last and the caller's loop does not run. The 64-bit
// start keeps the sums from overflowing.
Span SpanOnGrid(int64_t start, int reach, int direction, int lastIndex) {
    const bool goesLower = direction != GridDirection::None && direction != GridDirection::Higher;
    const bool goesHigher = direction != GridDirection::None && direction != GridDirection::Lower;
    return {std::max<int64_t>(goesLower ? start - reach : start, 0),
            std::min<int64_t>(goesHigher ? start + reach : start, lastIndex)};
}

// Tells whether the row was already added from the preferred rows. A null list contains no row.
bool Lists(const FieldList* rows, int64_t row) {
    for (int i = 0; rows && i < rows->size(); ++i) {
        if (rows->Int(i) == row) return true;
    }
    return false;
}

// The units EntityDistinct has met so far. The table comes from the battle context instead of
// being built for each call, so it has to be cleared before use.
struct SeenUnits {
    GuidTable<BaseEntity> byGuid;
};

}  // namespace

// Within a column the preferred rows come first, in their listed order, and then the remaining
// rows in reach from low to high. With rows 0 to 2 in reach and preferred rows 2 and 4, a grid of
// five rows yields 2, 4, 0, 1.
void GridSelect::Exe(TDGridManager& grid, std::vector<TDGrid*>& cells, const GridArea& area) {
    Trace(TraceId::GridSelect_Exe, area.column, area.row, area.reachX, area.dirX, area.reachY, area.dirY);
    const std::vector<TDGrid*>& allCells = grid.GetGridArr();
    const Span columns = SpanOnGrid(area.column, area.reachX, area.dirX, grid.GridWidth - 1);
    const Span rows = SpanOnGrid(area.row, area.reachY, area.dirY, grid.GridHeight - 1);
    const auto add = [&](int64_t column, int64_t row) {
        // Needed for the preferred rows, which are not clipped by SpanOnGrid; the columns always
        // are.
        if (row < 0 || row >= grid.GridHeight) return;
        if (area.ignoreStart && column == area.column && row == area.row) return;
        // Cells are stored row after row: on a grid 9 wide, column 3 of row 2 is index 21.
        cells.push_back(allCells[column + row * grid.GridWidth]);
    };
    for (int64_t column = columns.first; column <= columns.last; ++column) {
        for (int i = 0; area.firstRows && i < area.firstRows->size(); ++i) add(column, area.firstRows->Int(i));
        for (int64_t row = rows.first; row <= rows.last; ++row) {
            if (!Lists(area.firstRows, row)) add(column, row);
        }
    }
}

// Any side other than Plant selects zombies. Units are appended without a check for repeats, so a
// cell listed twice contributes its units twice.
void EntitySelectType::Exe(const std::vector<TDGrid*>& cells, UnitList& units, int side) {
    Trace(TraceId::EntitySelectType_Exe, side);
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        AppendHittable(side == EntityType::Plant ? (*cell)->Plants : (*cell)->Zombies, units);
    }
}

void EntitySelectPosType::Exe(UnitList& units, int posTypes) {
    Trace(TraceId::EntitySelectPosType_Exe, posTypes);
    // Unlike SwapRemoveIf, this keeps the order of the units that remain, so an earlier sort still
    // holds.
    std::erase_if(units.Items(), [=](BaseEntity* unit) { return !AttackPosType::Reaches(posTypes, unit->m_posType); });
}

void EntitySelectCount::Exe(UnitList& units, int count) {
    Trace(TraceId::EntitySelectCount_Exe, count);
    KeepFirst(units.Items(), count);
}

void EntitySelectIgnoreSelf::Exe(UnitList& units, const BaseEntity* self) {
    Trace(TraceId::EntitySelectIgnoreSelf_Exe);
    RemoveFirst(units.Items(), self);
}

void EntitySelectAll::Exe(const TDBattleData& battle, UnitList& units, int targetType) {
    Trace(TraceId::EntitySelectAll_Exe, targetType);
    const auto offer = [&](BaseEntity* unit) {
        // CanHit is not asked here, in contrast to the selections that go through cells.
        if (targetType < 1 || unit->EnitityType == targetType) units.push_back(unit);
    };
    for (BaseEntity* unit : battle.Entities) offer(unit);
    for (BaseBullet* bullet : battle.Bullets) offer(bullet);
}

void EntitySelectSubType::Exe(UnitList& units, int subType, bool keep) {
    Trace(TraceId::EntitySelectSubType_Exe, subType);
    // With keep set, units of another sub type go; without it, units of this sub type go.
    std::erase_if(units.Items(), [=](BaseEntity* unit) { return (unit->SubType() == subType) != keep; });
}

void SelectShuffle::Exe(std::vector<TDGrid*>& cells, UnitList& units, TDBattleData& battle) {
    Trace(TraceId::SelectShuffle_Exe);
    // Both shuffles draw from the battle's one random generator, so the lists must be shuffled in
    // this order, even when only one of them is used afterwards, or the same battle would play out
    // differently.
    battle.Ramdoms->ShuffleList(cells);
    battle.Ramdoms->ShuffleList(units);
}

void EntityDistinct::Exe(UnitList& units) {
    Trace(TraceId::EntityDistinct_Exe);
    if (units.size() < 2) return;
    GuidTable<BaseEntity>& seen = BattleContext::Current().Scratch<SeenUnits>().byGuid;
    seen.Clear();
    SwapRemoveIf(units.Items(), [&](BaseEntity* unit) {
        // A Guid that is already in the table leaves its size unchanged, which marks the unit as a
        // repeat. Because the walk starts at the end, the last occurrence is the one that stays.
        const size_t before = seen.size();
        seen.Add(unit->Guid, unit);
        return seen.size() == before;
    });
}

namespace {

// ---- Reading parameters ----

template <int SelectorParams::*parameter>
void ReadInt(SelectorInfo& info, const FieldList& fields) {
    // The member to fill is a template argument, so each instantiation is a plain function that
    // fits the read pointer of ISelector.
    info.*parameter = fields.Int(1);
}

/// One coordinate of the start cell: the number in field `at`, or else the range "1&min&max" two fields on.
void ReadStart(const FieldList& fields, int at, int& absolute, int& randomMin, int& randomMax) {
    if (at >= fields.size()) return;
    // -1 means "not given", as does a field without a readable number, so a start of -1 cannot be
    // set this way. With field 9 at -1 and field 11 as "1&2&5", the range for the column becomes 2
    // and 5.
    if (const int given = fields.TryInt(at).value_or(-1); given != -1) {
        absolute = given;
    } else if (fields.Has(at + 2)) {
        const FieldList& range = TDBattleData::ParseWithCache(fields.Text(at + 2), ConstValue::SplitterAnd);
        // Only a leading 1 switches the range on; "0&2&5" leaves the selection's values untouched.
        if (range.Int(0) != 1) return;
        randomMin = range.Int(1);
        randomMax = range.Int(2);
    }
}

/// 0_disX_dirX_disY_dirY_ignoreStart_offX_offY[_rows[_absX[_absY[_randomX[_randomY]]]]]
void ReadGridArea(SelectorInfo& info, const FieldList& fields) {
    // Fields 1 to 7 are read unconditionally, the later ones only if present.
    // "0_1_1_0_0_false_0_0" covers the source's cell and the next higher column in the same row.
    info.targetDisX = fields.Int(1);
    info.dirX = fields.Int(2);
    info.targetDisY = fields.Int(3);
    info.dirY = fields.Int(4);
    info.isIgnoreCurrent = fields.Bool(5);
    info.offsetX = fields.Int(6);
    info.offsetY = fields.Int(7);
    if (fields.Has(8)) {
        // The selection keeps a pointer to the cached list, not a copy, so the cached list has to
        // outlive it.
        info.firstRow = &TDBattleData::ParseWithCache(fields.Text(8), ConstValue::SplitterAnd);
        for (int i = 0; i < info.firstRow->size(); ++i) info.firstRow->Int(i);  // Throws now, not in mid-battle.
    }
    ReadStart(fields, 9, info.absStartX, info.rndMinX, info.rndMaxX);
    ReadStart(fields, 10, info.absStartY, info.rndMinY, info.rndMaxY);
}

void ReadSubType(SelectorInfo& info, const FieldList& fields) {
    info.targetType = fields.Int(1);
    // Without a third field the sub type is removed: "9_4" drops sub type 4, while "9_4_1" keeps
    // nothing else.
    info.checkSame = fields.size() > 2 && fields.Int(2) == 1;
}

// ---- Steps that choose cells ----

int StartCoordinate(int absolute, int randomMin, int randomMax, int ofSource, XRandomUtil& random) {
    // A fixed start wins over a random range, and the source's own coordinate is the last resort.
    // The random number is drawn when the step runs, not when it is parsed, and only if it is
    // needed.
    if (absolute != -1) return absolute;
    return randomMin != -1 ? random.Next(randomMin, randomMax) : ofSource;
}

void SelectCells(SelectorInfo& info) {
    Trace(TraceId::GridSelect_Do);
    const BaseEntity& source = Require(info.source);
    TDBattleData& battle = source.Battle();
    // The column is drawn before the row. Both use the battle's generator, so swapping the two
    // lines would change the outcome.
    const int column = StartCoordinate(info.absStartX, info.rndMinX, info.rndMaxX, source.X, *battle.Ramdoms);
    const int row = StartCoordinate(info.absStartY, info.rndMinY, info.rndMaxY, source.Y, *battle.Ramdoms);
    // The offsets shift whichever start was chosen: a source in column 3 with offsetX 2 starts at
    // column 5. Ignoring the start therefore leaves out the shifted cell, not the source's own.
    GridSelect::Exe(*battle.Grids, info.listGrid,
                    {WrappingAdd(column, info.offsetX), WrappingAdd(row, info.offsetY), info.targetDisX, info.dirX,
                     info.targetDisY, info.dirY, info.isIgnoreCurrent, info.firstRow});
}

void KeepFirstCells(SelectorInfo& info) {
    Trace(TraceId::GridCount_Do);
    Trace(TraceId::GridCount_Exe, info.GridCount);
    // GridSelect lists cells column by column, so after a block of 3 columns and 2 rows a count of
    // 3 keeps the lowest column and one cell of the next.
    KeepFirst(info.listGrid, info.GridCount);
}

void KeepNearColumns(SelectorInfo& info) {
    Trace(TraceId::EntityGridDistanceX_Do);
    Trace(TraceId::EntityGridDistanceX_Exe, info.GridDistanceX);
    const Fix64 column = Require(info.source).GridIndex.x;
    // A cell's column is read from its y, while a unit's is GridIndex.x. The limit is inclusive:
    // distance 1 around column 4 keeps columns 3 to 5.
    std::erase_if(info.listGrid, [&](TDGrid* cell) { return Fix64::Abs(cell->y - column) > info.GridDistanceX; });
}

void KeepNearRows(SelectorInfo& info) {
    Trace(TraceId::EntityGridDistanceY_Do);
    Trace(TraceId::EntityGridDistanceY_Exe, info.GridDistanceY);
    const Fix64 row = Require(info.source).GridIndex.y;
    // The counterpart of KeepNearColumns, with the axes crossed the same way: a cell's row is read
    // from its x.
    std::erase_if(info.listGrid, [&](TDGrid* cell) { return Fix64::Abs(cell->x - row) > info.GridDistanceY; });
}

void KeepPlantedCells(SelectorInfo& info) {
    Trace(TraceId::GridCheckPlant_Do);
    Trace(TraceId::GridCheckPlant_Exe);
    // This swaps entries from the end into the gaps, so the cells lose their order, which matters
    // to a count step that follows. A plant counts here even if it cannot be hit.
    SwapRemoveIf(info.listGrid, [](TDGrid* cell) { return cell->Plants.empty(); });
}

// ---- Steps that add units ----

void AddSide(SelectorInfo& info) {
    Trace(TraceId::EntitySelectType_Do);
    // The side is worked out relative to the source when the step runs, from the checkSide given
    // to SelectorParser::Parse.
    const int side = AttackSelector::GetTargetEntitiesType(Require(info.source), info.checkSide);
    EntitySelectType::Exe(info.listGrid, info.listEntity, side);
}

void AddBothSides(SelectorInfo& info) {
    Trace(TraceId::EntitySelectGridAll_Do);
    Trace(TraceId::EntitySelectGridAll_Exe);
    // Goes from the last cell to the first, with plants before zombies in each. Cells holding P1,
    // Z1 and P2, Z2 append P2, Z2, P1, Z1.
    for (auto cell = info.listGrid.rbegin(); cell != info.listGrid.rend(); ++cell) {
        AppendHittable((*cell)->Plants, info.listEntity);
        AppendHittable((*cell)->Zombies, info.listEntity);
    }
}

void AddSource(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSelf_Do);
    Trace(TraceId::EntitySelectSelf_Exe);
    // Added without asking CanHit and without checking whether the source is already listed.
    info.listEntity.push_back(&Require(info.source));
}

void AddAll(SelectorInfo& info) {
    Trace(TraceId::EntitySelectAll_Do);
    EntitySelectAll::Exe(Require(info.source).Battle(), info.listEntity, info.targetEntityType);
}

// ---- Steps that remove units ----

void KeepPositions(SelectorInfo& info) {
    Trace(TraceId::EntitySelectPosType_Do);
    // The accepted positions come from the caller of SelectorParser::Parse, not from the selector
    // text.
    EntitySelectPosType::Exe(info.listEntity, info.posTypeAry);
}

void KeepFirstUnits(SelectorInfo& info) {
    Trace(TraceId::EntitySelectCount_Do);
    EntitySelectCount::Exe(info.listEntity, info.selectCount);
}

void FilterSubType(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSubType_Do);
    EntitySelectSubType::Exe(info.listEntity, info.targetType, info.checkSame);
}

void KeepNearUnits(SelectorInfo& info) {
    Trace(TraceId::EntityGridDistance_Do);
    Trace(TraceId::EntityGridDistance_Exe, info.GridDistance);
    const FixVector2 centre = Require(info.source).GridIndex;
    std::erase_if(info.listEntity.Items(), [&](BaseEntity* unit) {
        const FixVector2 apart = FixVector2::Abs(unit->GridIndex - centre);
        // Adds column and row distance: a limit of 2 keeps a unit one column and one row away, but
        // drops one that is two columns and one row away.
        return apart.x + apart.y > info.GridDistance;
    });
}

void RemoveSource(SelectorInfo& info) {
    Trace(TraceId::EntitySelectIgnoreSelf_Do);
    EntitySelectIgnoreSelf::Exe(info.listEntity, info.source);
}

void RemoveAlreadyHit(SelectorInfo& info) {
    Trace(TraceId::EntityBulletRemoveHit_Do);
    const auto* bullet = dynamic_cast<const BaseBullet*>(info.source);
    // For a source that is not a bullet the step does nothing, and the Exe trace point is not
    // written either.
    if (!bullet) return;
    Trace(TraceId::EntityBulletRemoveHit_Exe);
    std::erase_if(info.listEntity.Items(), [bullet](BaseEntity* unit) { return bullet->HasHit(unit->Guid); });
}

void RemoveRepeats(SelectorInfo& info) {
    Trace(TraceId::EntityDistinct_Do);
    EntityDistinct::Exe(info.listEntity);
}

void RemoveHistory(SelectorInfo& info) {
    Trace(TraceId::EntityRemoveHistorySource_Do);
    Trace(TraceId::EntityRemoveHistorySource_Exe);
    // Each history entry takes out one occurrence at most, so a unit listed twice stays once
    // unless it is also in the history twice.
    for (const BaseEntity* unit : info.listHisttorySource) RemoveFirst(info.listEntity.Items(), unit);
}

// ---- Steps that reorder ----

void Shuffle(SelectorInfo& info) {
    Trace(TraceId::SelectShuffle_Do);
    SelectShuffle::Exe(info.listGrid, info.listEntity, Require(info.source).Battle());
}

void Reverse(SelectorInfo& info) {
    Trace(TraceId::EntitySelectReverse_Do);
    Trace(TraceId::EntitySelectReverse_Exe);
    std::ranges::reverse(info.listEntity);
    // The cells are turned round too, which changes the order in which a later step takes units
    // from them.
    std::ranges::reverse(info.listGrid);
}

template <auto key>
void SortAscending(UnitList& units, TraceId comparison) {
    units.Sort([comparison](const BaseEntity* a, const BaseEntity* b) {
        // Every comparison writes a trace point, so the number of comparisons the sort makes shows
        // in the trace. Equal keys have no tie-break here.
        Trace(comparison);
        return (a->*key)().CompareTo((b->*key)());
    });
}

void SortByWorldX(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSortWorldPoxX_Do);
    Trace(TraceId::EntitySelectSortWorldPoxX_Exe);
    SortAscending<&BaseEntity::WorldPosX>(info.listEntity, TraceId::EntitySelectSortWorldPoxX_Compare);
}

void SortByWorldY(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSortWorldPoxY_Do);
    Trace(TraceId::EntitySelectSortWorldPoxY_Exe);
    SortAscending<&BaseEntity::WorldPosY>(info.listEntity, TraceId::EntitySelectSortWorldPoxY_Compare);
}

void SortWoundedFirst(SelectorInfo& info) {
    Trace(TraceId::EntitySelectorWoundedUnit_Do);
    Trace(TraceId::EntitySelectorWoundedUnit_Exe);
    // The lowest health share comes first, so "19|5_1" keeps the unit with the smallest HpPct.
    SortAscending<&BaseEntity::HpPct>(info.listEntity, TraceId::EntitySelectorWoundedUnit_Compare);
}

// Negative when a is nearer to the source. Distances are taken between world positions, not in
// grid steps as in KeepNearUnits.
int CompareDistance(const BaseEntity& source, const BaseEntity* a, const BaseEntity* b) {
    return FixVector2::Distance(a->WorldPostion, source.WorldPostion)
        .CompareTo(FixVector2::Distance(b->WorldPostion, source.WorldPostion));
}

// The one step that leaves no trace when it runs.
void SortByDistance(SelectorInfo& info) {
    const BaseEntity& source = Require(info.source);
    info.listEntity.Sort([&](const BaseEntity* a, const BaseEntity* b) { return CompareDistance(source, a, b); });
}

void SortOwnRowFirst(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSortSelfRowFirst_Do);
    const BaseEntity& source = Require(info.source);
    info.listEntity.Sort([&](const BaseEntity* a, const BaseEntity* b) {
        const bool isInRow = a->GridIndex.y == source.GridIndex.y;
        // The row outranks distance: a unit in the source's row at distance 5 comes before one in
        // another row at distance 1.
        if (isInRow != (b->GridIndex.y == source.GridIndex.y)) return isInRow ? -1 : 1;
        const int order = CompareDistance(source, a, b);
        // Units equally far away, such as one on either side of the source, are ordered by the
        // lower column.
        return order != 0 ? order : a->GridIndex.x.CompareTo(b->GridIndex.x);
    });
}

void SortObstaclesLast(SelectorInfo& info) {
    Trace(TraceId::EntitySelectSortDisX_Do);
    Trace(TraceId::EntitySelectSortDisX_Exe);
    const BaseEntity& source = Require(info.source);
    info.listEntity.Sort([&](BaseEntity* a, BaseEntity* b) {
        Trace(TraceId::EntitySelectSortDisX_Compare);
        const bool isObstacle = a->SubType() == EntitySubType::Obstacles;
        // Obstacles go behind all other units, however near they are.
        if (isObstacle != (b->SubType() == EntitySubType::Obstacles)) return isObstacle ? 1 : -1;
        const int order = CompareDistance(source, a, b);
        // The Guid settles equal distances, so different units never compare as equal. The two
        // comparisons yield -1, 0 or 1: Guid 7 against 3 gives 1, which puts 3 first.
        return order != 0 ? order : (a->Guid > b->Guid) - (a->Guid < b->Guid);
    });
}

/// In the order of SelectorParseType.
constexpr auto ListSelector = std::to_array<ISelector>({
    {TraceId::GridSelect_Parse, ReadGridArea, SelectCells},
    {TraceId::EntitySelectType_Parse, nullptr, AddSide},
    {TraceId::EntitySelectPosType_Parse, nullptr, KeepPositions},
    {TraceId::EntitySelectSortWorldPoxX_Parse, nullptr, SortByWorldX},
    {TraceId::EntitySelectSortWorldPoxY_Parse, nullptr, SortByWorldY},
    {TraceId::EntitySelectCount_Parse, ReadInt<&SelectorParams::selectCount>, KeepFirstUnits},
    {TraceId::EntitySelectSelf_Parse, nullptr, AddSource},
    {TraceId::EntitySelectIgnoreSelf_Parse, nullptr, RemoveSource},
    {TraceId::EntitySelectAll_Parse, ReadInt<&SelectorParams::targetEntityType>, AddAll},
    {TraceId::EntitySelectSubType_Parse, ReadSubType, FilterSubType},
    {TraceId::EntityGridDistance_Parse, ReadInt<&SelectorParams::GridDistance>, KeepNearUnits},
    {TraceId::SelectShuffle_Parse, nullptr, Shuffle},
    {TraceId::EntitySelectReverse_Parse, nullptr, Reverse},
    {TraceId::GridCount_Parse, ReadInt<&SelectorParams::GridCount>, KeepFirstCells},
    {TraceId::EntitySelectGridAll_Parse, nullptr, AddBothSides},
    {TraceId::EntityGridDistanceX_Parse, ReadInt<&SelectorParams::GridDistanceX>, KeepNearColumns},
    {TraceId::EntityGridDistanceY_Parse, ReadInt<&SelectorParams::GridDistanceY>, KeepNearRows},
    {TraceId::EntityBulletRemoveHit_Parse, nullptr, RemoveAlreadyHit},
    {TraceId::EntitySelectSortSelfRowFirst_Parse, nullptr, SortOwnRowFirst},
    {TraceId::EntitySelectorWoundedUnit_Parse, nullptr, SortWoundedFirst},
    {TraceId::EntitySelectSortDisX_Parse, nullptr, SortObstaclesLast},
    {TraceId::EntityDistinct_Parse, nullptr, RemoveRepeats},
    {TraceId::GridCheckPlant_Parse, nullptr, KeepPlantedCells},
    {TraceId::EntitySelectSortDis_Parse, nullptr, SortByDistance},
    {TraceId::EntityRemoveHistorySource_Parse, nullptr, RemoveHistory},
});
// Fails the build when a step is added to only one of table and enum. It compares counts alone, so
// the order has to be kept in line by hand.
static_assert(ListSelector.size() == static_cast<size_t>(SelectorParseType::EntityRemoveHistorySource) + 1);

}  // namespace

const ISelector& ISelector::Of(int id) {
    // The id comes straight from the selector text, so it is checked before it is used as an
    // index: with 25 steps, -1 and 25 both throw.
    if (id < 0 || id >= std::ssize(ListSelector)) Throw<FormatError>("Unknown selector step {}", id);
    return ListSelector[id];
}

void ISelector::Parse(SelectorInfo& info, const FieldList& fields) const {
    // Written before the reader runs, and also for steps that have none.
    Trace(parseTrace);
    if (read) read(info, fields);
}

}  // namespace zorva::battle
