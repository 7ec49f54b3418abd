#pragma once

#include <string_view>
#include <vector>
#include "battle/skills/selectors/UnitList.h"

namespace zorva::battle {

class SelectorInfo;
class TDBattleData;
class TDGrid;

/// Builds selections from selector texts such as "0_1_1_0_0_false_0_0|1|2|3|21|5_1", and keeps the scratch lists of
/// target selection. One per battle.
class SelectorParser {
public:
    SelectorParser();

    /// The start of a battle.
    void Init();
    /// A pooled selection that has not been run. Throws for a malformed text.
    static SelectorInfo* Parse(BaseEntity* source, std::string_view targetParam, int checkSide, int posArr);

    /// The results of the last one-shot selection. Shared on purpose: a bullet's hit actions get the cells that the
    /// last splash left here.
    std::vector<TDGrid*> TmpGridList;
    UnitList TmpEntityList;

private:
    static SelectorInfo* GetSelector(TDBattleData& battle, std::string_view strParam);
};

}  // namespace zorva::battle
