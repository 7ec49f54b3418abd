#pragma once

#include <string_view>
#include <vector>

#include "battle/skills/selectors/UnitList.h"

namespace zorva::battle {

class SelectorInfo;
class TDGrid;
class TDGridManager;
struct GridArea;

/// Builds selections from selector texts such as "0_1_1_0_0_false_0_0|1|2|3|21|5_1", and keeps the scratch lists of
/// target selection. One per battle.
class SelectorParser {
public:
    /// Marks the start of a battle in the trace.
    static void Init();
    /// A pooled selection that has not been run. Throws for a malformed text.
    static SelectorInfo* Parse(BaseEntity* source, std::string_view targetParam, int checkSide, int posArr);

    /// Begins a one-shot selection: leaves the area in `TmpGridList` and returns the emptied `TmpEntityList`.
    UnitList& SelectScratchCells(TDGridManager& grid, const GridArea& area);

    /// The results of the last one-shot selection. Shared on purpose: a bullet's hit actions get the cells that the
    /// last splash left here.
    std::vector<TDGrid*> TmpGridList;
    UnitList TmpEntityList{64};

private:
    static SelectorInfo* GetSelector(std::string_view strParam);
};

}  // namespace zorva::battle
