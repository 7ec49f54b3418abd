/*
 * Turns the range settings of a summon row into world positions. The random ranges draw a cell
 * from the battle's generator, reject cells already handed out and convert the result, while
 * LocationRange draws nothing and offsets its entity's position. Reset begins a new cast by
 * forgetting the used cells.
 */
#include "battle/skills/summons/SummonRanges.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

FixVector2 RandomCellRange::GetSummonPos() {
    Trace(traces.getSummonPos);
    // The clearing guarantees that the loop below can end: with every key used, each draw would be
    // rejected forever. Cells therefore repeat once the block is exhausted.
    if (std::ssize(usedKeys) >= DistinctKeys()) usedKeys.clear();
    TDBattleData& battle = m_entity.Battle();
    while (true) {
        // Column first, then row: both come from the battle's shared generator, and rejected draws
        // use up numbers too, so another order would change later results.
        const int column = battle.Ramdoms->Next(block.minCol, block.maxCol);
        const int row = battle.Ramdoms->Next(block.minRow, block.maxRow);
        const int key = GetIdx(column, row);
        if (std::ranges::find(usedKeys, key) != usedKeys.end()) continue;
        usedKeys.push_back(key);
        return battle.Grids->ServerToClientPos(FixVector2(column, row));
    }
}

void RandomCellRange::Reset() {
    Trace(traces.reset);
    usedKeys.clear();
}

int RandomCellRange::GetIdx(int column, int row) const {
    Trace(traces.getIdx, column, row);
    // With maxCol 10, column 8 and row 2 give 2 + 8 * 10 = 82.
    return WrappingAdd(row, WrappingMultiply(column, block.maxCol));
}

// Where the rows outnumber `maxCol`, the keys of neighbouring columns overlap. An empty range draws its lower bound.
int64_t RandomCellRange::DistinctKeys() const {
    // Counts keys, not cells, since a count set too high would keep GetSummonPos looping. Columns
    // 1 to 2 (maxCol 3) with rows 0 to 4 give the keys 3 to 7 and 6 to 10: 5 + 1 * min(5, 3) = 8
    // distinct keys for 10 cells. The 64-bit arithmetic keeps the differences from overflowing.
    const int64_t columns = std::max<int64_t>(int64_t{block.maxCol} - block.minCol, 1);
    const int64_t rows = std::max<int64_t>(int64_t{block.maxRow} - block.minRow, 1);
    return rows + (columns - 1) * std::min(rows, std::abs(int64_t{block.maxCol}));
}

RectRange::RectRange(BaseEntity& entity)
    : RandomCellRange(entity, {8, entity.Battle().Grids->GridWidth, 0, entity.Battle().Grids->GridHeight},
                      {TraceId::RectRange_GetSummonPos, TraceId::RectRange_GetIdx, TraceId::RectRange_Reset}) {}

CustomRange::CustomRange(std::string_view rangeParam, BaseEntity& entity)
    : RandomCellRange(entity, ParseBlock(rangeParam),
                      {TraceId::CustomRange_GetSummonPos, TraceId::CustomRange_GetIdx, TraceId::CustomRange_Reset}) {}

CustomRange::Block CustomRange::ParseBlock(std::string_view rangeParam) {
    const FieldList& bounds = TDBattleData::ParseWithCache(rangeParam, ConstValue::SplitterUnderscore);
    // "8_9_0_4" becomes {8, 10, 0, 5}, because the draws leave out the upper bound.
    return {bounds.Int(0), WrappingAdd(bounds.Int(1), 1), bounds.Int(2), WrappingAdd(bounds.Int(3), 1)};
}

LocationRange::LocationRange(std::string_view rangeParam, BaseEntity& entity) : m_entity(entity) {
    InitOffset(rangeParam);
}

void LocationRange::InitOffset(std::string_view rangeParam) {
    Trace(TraceId::LocationRange_InitOffset);
    if (rangeParam.empty()) return;
    const FieldList& offset = TDBattleData::ParseWithCache(rangeParam, ConstValue::SplitterUnderscore);
    m_offset = {offset.Fix(0), offset.Fix(1)};
}

FixVector2 LocationRange::GetSummonPos() {
    Trace(TraceId::LocationRange_GetSummonPos);
    // Read on each call, so a caster that has moved since the last summon shifts the position.
    return m_entity.WorldPostion + m_offset;
}

void LocationRange::Reset() {
    Trace(TraceId::LocationRange_Reset);
}

}  // namespace zorva::battle
