#pragma once

#include <string_view>
#include <vector>

#include "battle/core/TraceId.h"
#include "battle/skills/summons/ISummonRangeStrategy.h"

namespace zorva::battle {

class BaseEntity;

/// Hands out random cells of a block, each once per cast until none is left.
class RandomCellRange : public ISummonRangeStrategy {
public:
    FixVector2 GetSummonPos() override;
    void Reset() override;

protected:
    /// The upper bounds are exclusive.
    struct Block {
        int minCol;
        int maxCol;
        int minRow;
        int maxRow;
    };
    struct TraceIds {
        TraceId getSummonPos;
        TraceId getIdx;
        TraceId reset;
    };

    RandomCellRange(BaseEntity& entity, Block block, TraceIds traces)
        : m_entity(entity), block(block), traces(traces) {}

private:
    int GetIdx(int column, int row) const;
    int64_t DistinctKeys() const;

    BaseEntity& m_entity;
    Block block;
    TraceIds traces;
    std::vector<int> usedKeys;
};

/// The columns from 8 on, in every row.
class RectRange final : public RandomCellRange {
public:
    explicit RectRange(BaseEntity& entity);
};

/// The block "minCol_maxCol_minRow_maxRow", bounds included.
class CustomRange final : public RandomCellRange {
public:
    CustomRange(std::string_view rangeParam, BaseEntity& entity);

private:
    static Block ParseBlock(std::string_view rangeParam);
};

/// The caster's position plus the world offset "x_y".
class LocationRange final : public ISummonRangeStrategy {
public:
    LocationRange(std::string_view rangeParam, BaseEntity& entity);

    FixVector2 GetSummonPos() override;
    void Reset() override;

private:
    void InitOffset(std::string_view rangeParam);

    BaseEntity& m_entity;
    FixVector2 m_offset;
};

}  // namespace zorva::battle
