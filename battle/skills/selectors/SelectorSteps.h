#pragma once

#include <vector>

#include "battle/core/TraceId.h"
#include "battle/skills/selectors/SelectorTypes.h"
#include "battle/skills/selectors/UnitList.h"

namespace zorva::battle {

class FieldList;
class SelectorInfo;
class TDBattleData;
class TDGrid;
class TDGridManager;

/// One step of a selection. Steps hold no state, and one constant table of them serves all battles: the parameters
/// live in the selection. The order in which a step leaves its list is part of a battle's outcome.
struct ISelector {
    /// The step with this id; throws for an unknown one.
    static const ISelector& Of(int id);

    /// Copies the step's parameters into the selection. Field 0 is the id.
    void Parse(SelectorInfo& info, const FieldList& fields) const;

    TraceId parseTrace;
    void (*read)(SelectorInfo& info, const FieldList& fields);  ///< Null for a step without parameters.
    void (*Do)(SelectorInfo& info);
};

/// A block of cells around a start cell.
struct GridArea {
    int column = 0;
    int row = 0;
    int reachX = 0;
    int dirX = GridDirection::None;
    int reachY = 0;
    int dirY = GridDirection::None;
    bool ignoreStart = false;
    const FieldList* firstRows = nullptr;  ///< Come first in every column, even when they are out of reach.
};

// The work of those steps that other code applies to lists of its own. Each writes a trace point.

namespace GridSelect {
/// Appends the area's cells that lie on the grid, column by column.
void Exe(TDGridManager& grid, std::vector<TDGrid*>& cells, const GridArea& area);
}  // namespace GridSelect

namespace EntitySelectType {
/// Appends the cells' hittable plants, or else their zombies, taking cells and units from last to first.
void Exe(const std::vector<TDGrid*>& cells, UnitList& units, int side);
}  // namespace EntitySelectType

namespace EntitySelectPosType {
void Exe(UnitList& units, int posTypes);
}

namespace EntitySelectCount {
void Exe(UnitList& units, int count);
}

namespace EntitySelectIgnoreSelf {
/// Removes the first occurrence only.
void Exe(UnitList& units, const BaseEntity* self);
}  // namespace EntitySelectIgnoreSelf

namespace EntitySelectAll {
/// Appends the battle's units, then its bullets, of one type, or of all for a type below 1; dead or alive.
void Exe(const TDBattleData& battle, UnitList& units, int targetType);
}  // namespace EntitySelectAll

namespace EntitySelectSubType {
/// Keeps only the sub type, or removes it.
void Exe(UnitList& units, int subType, bool keep);
}  // namespace EntitySelectSubType

namespace SelectShuffle {
void Exe(std::vector<TDGrid*>& cells, UnitList& units, TDBattleData& battle);
}

namespace EntityDistinct {
/// Fills each gap with the last unit, so A, A, B becomes B, A.
void Exe(UnitList& units);
}  // namespace EntityDistinct

}  // namespace zorva::battle
