/*
 * Turns a selector text into a pooled SelectorInfo that is ready to run. The text is split at
 * pipes into steps and each step at underscores into fields; field 0 finds the step in the
 * constant table, which then copies its parameters into the selection. Nothing is selected here:
 * the steps are only queued, in text order.
 */
#include "battle/skills/selectors/SelectorParser.h"

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorSteps.h"

namespace zorva::battle {

void SelectorParser::Init() {
    Trace(TraceId::SelectorInfo_Init);
    Trace(TraceId::EntitySelectSortDisX_Init);
}

SelectorInfo* SelectorParser::Parse(BaseEntity* source, std::string_view targetParam, int checkSide, int posArr) {
    Trace(TraceId::SelectorParser_Parse, checkSide, posArr);
    SelectorInfo* info = GetSelector(targetParam);
    info->source = source;
    info->checkSide = checkSide;
    info->posTypeAry = posArr;
    return info;
}

SelectorInfo* SelectorParser::GetSelector(std::string_view strParam) {
    Trace(TraceId::SelectorParser_GetSelector);
    SelectorInfo* info = SelectorInfo::Take();
    const FieldList& steps = TDBattleData::ParseWithCache(strParam, ConstValue::SplitterPipe);
    for (int i = 0; i < steps.size(); ++i) {
        const FieldList& fields = TDBattleData::ParseWithCache(steps.Text(i), ConstValue::SplitterUnderscore);
        const ISelector& step = ISelector::Of(fields.Int(0));
        // Steps with the same id share one parameter, so the last one read wins: after
        // "5_3|11|5_1" selectCount is 1 for both count steps.
        step.Parse(*info, fields);
        info->List.push_back(&step);
    }
    return info;
}

UnitList& SelectorParser::SelectScratchCells(TDGridManager& grid, const GridArea& area) {
    TmpGridList.clear();
    TmpEntityList.clear();
    GridSelect::Exe(grid, TmpGridList, area);
    return TmpEntityList;
}

}  // namespace zorva::battle
