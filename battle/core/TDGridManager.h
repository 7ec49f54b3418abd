#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/core/TDGrid.h"
#include "battle/core/Trace.h"

namespace zorva::battle {

class TDBattleInitReport;

/// One fog cell of a level.
struct FogGridVo {
    int32_t x = 0;  ///< Column.
    int32_t y = 0;  ///< Row.
};

/// The battlefield of 11 columns by 5 rows and its place in the world; one per battle state. Vectors are
/// (column, row). Nearly every call writes a trace point, and each overload its own.
class TDGridManager {
public:
    void StartInit(int32_t battleSceneId, const TDBattleInitReport& initReport);
    void Init(int32_t gridWidth, int32_t gridHeight, FixVector2 cellSize, FixVector2 serverCellSize, FixVector2 origin,
              const TDBattleInitReport& initReport);
    void InitFogGrid(std::span<const FogGridVo> fogCells);
    void RemoveFogGrid(std::span<const FogGridVo> fogCells);
    void Dispose();

    /// A slot of the cell array. A column beyond the last runs into the next row; leaving the array throws.
    TDGrid* GetTDGrid(int32_t row, int32_t column);
    void SetTDGrid(int32_t row, int32_t column, TDGrid* cell);
    void ClearTDGrid(int32_t row, int32_t column);
    const std::vector<TDGrid*>& GetGridArr();

    /// The cell, or null outside the grid.
    TDGrid* GetGridByXY(int32_t column, int32_t row) {
        Trace(TraceId::TDGridManager_GetGridByXYInt, column, row);
        return GetGridByXYForBattleMgr(column, row);
    }
    TDGrid* GetGridByXY(Fix64 column, Fix64 row);
    TDGrid* GetGridByXY(FixVector2 index);
    TDGrid* GetGridByXY(Fix64, int32_t) = delete;
    TDGrid* GetGridByXY(int32_t, Fix64) = delete;
    TDGrid* GetGridByPosition(FixVector2 worldPos);
    /// The same without a trace point, for questions that only one side of a verification asks.
    TDGrid* GetGridByXYForBattleMgr(int32_t column, int32_t row) const {
        const bool isInside = column >= 0 && column < GridWidth && row >= 0 && row < GridHeight;
        return isInside ? tDGrids[column + row * GridWidth] : nullptr;
    }
    bool CheckCanPlantForAIPlayer(FixVector2 index) const;
    /// The plantable inner cells from `column` rightwards, topped up to five with those to its left.
    std::vector<FixVector2> GetCanPlantGridIndexes(int32_t column);

    /// A unit covers `GridSizeX` columns rightwards and `GridSizeY` rows upwards from its `GridIndex`.
    void AddEntity(BaseEntity* unit);
    void RemoveEntity(BaseEntity* unit);
    /// Moves the unit's footprint and stores `newIndex` as its `GridIndex`.
    void UpdateGrid(BaseEntity* unit, FixVector2 oldIndex, FixVector2 newIndex);

    FixVector2 ServerToClientPos(FixVector2 index);
    FixVector2 ServerToClientPos(Fix64 x, Fix64 y);
    Fix64 GetGridWorldY(Fix64 y);
    /// The cell of a world position, ignoring the origin.
    FixVector2 GetXY(FixVector2 worldPos);
    Fix64 GetGridX(FixVector2 worldPos);
    /// The cell of a world position, by its distance from the top left corner.
    FixVector2 GetXYEx(FixVector2 worldPos);
    /// One of `TDCommonDef::GRID_CELL_*`. The quarters part at half a world unit, not at half a cell.
    int32_t GetGridQuarterXY(FixVector2 worldPos, Fix64 column, Fix64 row);

    int32_t GridWidth = 0;
    int32_t GridHeight = 0;
    FixVector2 ClientCellSize{};
    FixVector2 ServerCellSize{};
    FixVector2 OriginPosition{};
    FixVector2 m_cellHalfSize{};
    /// Indexed by column + row * `GridWidth`.
    std::vector<TDGrid*> tDGrids;
    Fix64 parentOffsetY{};
    Fix64 cellX{};
    Fix64 cellY{};
    Fix64 g_sizeX{};
    Fix64 g_sizeY{};

private:
    TDGrid*& Slot(int32_t row, int32_t column);
    void SetFog(std::span<const FogGridVo> fogCells, bool isFog);
    Fix64 WorldY(Fix64 y) const;
    FixVector2 DistanceFromCorner(FixVector2 worldPos) const;

    FixVector2 m_originLeftUpPosition{};
    /// World units per logical unit.
    FixVector2 scale{};
};

}  // namespace zorva::battle
