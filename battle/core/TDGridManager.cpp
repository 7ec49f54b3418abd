/*
 * Converts between world positions and cells, and lists each unit in every cell that it covers.
 * `StartInit` reads the level's measures, `Init` derives the geometry and makes the cells, and the
 * fog is laid on them last. Adding and removing both start from the unit's `GridIndex`, so between
 * the two it may change only through `UpdateGrid`. Most calls write trace points, so an added,
 * dropped or reordered call changes the trace.
 */
#include "battle/core/TDGridManager.h"

#include "base/Text.h"
#include "battle/core/BattleConstants.h"
#include "battle/core/BattleContext.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDDataManager.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {
namespace {

constexpr int32_t ColumnCount = 11;
constexpr int32_t RowCount = 5;

/// The cells that a unit covers, some of which may lie outside the grid. Bounds are inclusive, and wide enough for a
/// unit at the end of the number range.
class Footprint {
public:
    // The anchor is the bottom left cell, and rows count downwards. A unit 2 wide and 3 high at
    // (4, 2) covers columns 4 to 5 and rows 0 to 2. A size of 0 covers nothing.
    Footprint(const BaseEntity& unit, FixVector2 anchor)
        : left(static_cast<int64_t>(anchor.x)),
          right(left + unit.GridSizeX - 1),
          bottom(static_cast<int64_t>(anchor.y)),
          top(bottom - unit.GridSizeY + 1) {}

    bool Contains(int64_t column, int64_t row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }

    template <class Visit>
    void ForEachCell(Visit visit) const {
        // Column by column, each from the top row down. The order shows in the trace, since the
        // visitors look cells up through tracing calls.
        for (int64_t column = left; column <= right; ++column) {
            for (int64_t row = top; row <= bottom; ++row)
                visit(static_cast<int32_t>(column), static_cast<int32_t>(row));
        }
    }

private:
    // Declared in this order because members are initialised in it: `right` needs `left`, and
    // `top` needs `bottom`.
    int64_t left, right, bottom, top;
};

FixVector2 ParsePair(std::string_view text) {
    const std::vector<std::string_view> parts = SplitViews(text, "|");
    return {Fix64::Parse(At(parts, 0)), Fix64::Parse(At(parts, 1))};
}

}  // namespace

void TDGridManager::StartInit(int32_t battleSceneId, const TDBattleInitReport& initReport) {
    Trace(TraceId::TDGridManager_StartInit, battleSceneId);
    const TDGridConfig& config = Require(Tables().getBaseDataLONoLog<TDGridConfig>(battleSceneId));
    const FixVector2 cellSize = ParsePair(config.cellSize);
    const FixVector2 origin = ParsePair(config.origin);
    // Set before `Init`, which works it into the top left corner.
    parentOffsetY = Fix64::Parse(config.parentOffsetY);
    // A logical cell is 1 by 1, so `scale` equals the cell size in world units.
    Init(ColumnCount, RowCount, cellSize, {1, 1}, {origin.x, -origin.y}, initReport);
    InitFogGrid(initReport.fogGrids);
}

void TDGridManager::Init(int32_t gridWidth, int32_t gridHeight, FixVector2 cellSize, FixVector2 serverCellSize,
                         FixVector2 origin, const TDBattleInitReport& initReport) {
    Trace(TraceId::TDGridManager_Init, gridWidth, gridHeight, cellSize, serverCellSize, origin);
    GridWidth = gridWidth;
    GridHeight = gridHeight;
    g_sizeX = Fix64(gridWidth);
    g_sizeY = Fix64(gridHeight);
    // New slots start as null, which is how the loop below tells a cell to make from one to reuse.
    tDGrids.resize(gridWidth * gridHeight);

    ClientCellSize = cellSize;
    cellX = cellSize.x;
    cellY = cellSize.y;
    m_cellHalfSize = cellSize * Fix64::Half;
    ServerCellSize = serverCellSize;
    scale = {cellX / serverCellSize.x, cellY / serverCellSize.y};
    OriginPosition = origin;
    // The origin is the centre of cell (0, 0), so the corner lies half a cell to the left and
    // above. With cells of 2 by 2, origin (10, -4) and no offset it is (9, -3).
    m_originLeftUpPosition = {origin.x - m_cellHalfSize.x, origin.y + m_cellHalfSize.y + parentOffsetY};

    for (int32_t row = 0; row < gridHeight; ++row) {
        for (int32_t column = 0; column < gridWidth; ++column) {
            TDGrid* cell = GetTDGrid(row, column);
            if (cell) {
                // A reused cell gets its indexes again but keeps its units.
                cell->SetIndex(Fix64(row), Fix64(column));
            } else {
                cell = New<TDGrid>(Fix64(row), Fix64(column));
            }
            cell->SetPattern(initReport.m_tdPattern);
            SetTDGrid(row, column, cell);
        }
    }
}

void TDGridManager::InitFogGrid(std::span<const FogGridVo> fogCells) {
    Trace(TraceId::TDGridManager_InitFogGrid);
    SetFog(fogCells, true);
}

void TDGridManager::RemoveFogGrid(std::span<const FogGridVo> fogCells) {
    Trace(TraceId::TDGridManager_RemoveFogGrid);
    SetFog(fogCells, false);
}

void TDGridManager::SetFog(std::span<const FogGridVo> fogCells, bool isFog) {
    for (const FogGridVo& fog : fogCells) {
        // `y` is the fog cell's row and therefore goes first.
        if (TDGrid* cell = GetTDGrid(fog.y, fog.x)) cell->m_isFog = isFog;
    }
}

void TDGridManager::Dispose() {
    Trace(TraceId::TDGridManager_Dispose);
    for (int32_t row = 0; row < GridHeight; ++row) {
        for (int32_t column = 0; column < GridWidth; ++column) {
            if (TDGrid* cell = GetTDGrid(row, column)) cell->Dispose();
            // Drops only the pointer, as the arena owns the cell. The emptied slot makes a later
            // `Init` create a new one.
            ClearTDGrid(row, column);
        }
    }
    parentOffsetY = Fix64::Zero;
}

TDGrid*& TDGridManager::Slot(int32_t row, int32_t column) {
    // Multiplied in 64 bits, so that a huge row reaches the range check without overflowing. With
    // a width of 11, row 2 and column 3 give slot 25.
    return At(tDGrids, column + int64_t{row} * GridWidth);
}

TDGrid* TDGridManager::GetTDGrid(int32_t row, int32_t column) {
    Trace(TraceId::TDGridManager_GetTDGrid, row, column);
    return Slot(row, column);
}

void TDGridManager::SetTDGrid(int32_t row, int32_t column, TDGrid* cell) {
    Trace(TraceId::TDGridManager_SetTDGrid, row, column);
    Slot(row, column) = cell;
}

void TDGridManager::ClearTDGrid(int32_t row, int32_t column) {
    Trace(TraceId::TDGridManager_ClearTDGrid, row, column);
    Slot(row, column) = nullptr;
}

const std::vector<TDGrid*>& TDGridManager::GetGridArr() {
    Trace(TraceId::TDGridManager_GetGridArr);
    return tDGrids;
}

TDGrid* TDGridManager::GetGridByXY(Fix64 column, Fix64 row) {
    Trace(TraceId::TDGridManager_GetGridByXYFix64, column, row);
    // Compared before the casts, so -0.5 is refused and cannot end up as cell 0.
    if (row >= g_sizeY || column >= g_sizeX || column < 0 || row < 0) return nullptr;
    return GetTDGrid(static_cast<int32_t>(row), static_cast<int32_t>(column));
}

TDGrid* TDGridManager::GetGridByXY(FixVector2 index) {
    Trace(TraceId::TDGridManager_GetGridByXYVector, index);
    return GetGridByXY(index.x, index.y);
}

TDGrid* TDGridManager::GetGridByPosition(FixVector2 worldPos) {
    Trace(TraceId::TDGridManager_GetGridByPosition, worldPos);
    const FixVector2 index = GetXY(worldPos);
    // Passes the two numbers and not the vector, whose overload would write a trace point of its
    // own.
    return GetGridByXY(index.x, index.y);
}

bool TDGridManager::CheckCanPlantForAIPlayer(FixVector2 index) const {
    // Reads the array directly, because `GetTDGrid` would write a trace point.
    const TDGrid* cell = At(tDGrids, static_cast<int64_t>(index.x) + static_cast<int64_t>(index.y) * GridWidth);
    return cell && cell->CanPlant();
}

std::vector<FixVector2> TDGridManager::GetCanPlantGridIndexes(int32_t column) {
    Trace(TraceId::TDGridManager_GetCanPlantGridIndexes, column);
    constexpr size_t wanted = 5;
    std::vector<FixVector2> preferred;
    std::vector<FixVector2> others;
    for (int32_t row = 0; row < GridHeight; ++row) {
        // Leaves out the first and last columns: with a width of 11, `x` runs from 1 to 9.
        for (int32_t x = 1; x < GridWidth - 1; ++x) {
            const TDGrid* cell = GetTDGrid(row, x);
            if (cell && cell->CanPlant()) (x >= column ? preferred : others).push_back(cell->ToFixVector2());
        }
    }
    // Five is a minimum and not a cap. On a free field of 11 by 5, column 8 already yields ten
    // cells and takes no others, while column 10 yields none and gets columns 1 to 5 of row 0.
    for (size_t i = 0; i < others.size() && preferred.size() < wanted; ++i) preferred.push_back(others[i]);
    return preferred;
}

void TDGridManager::AddEntity(BaseEntity* unit) {
    Trace(TraceId::TDGridManager_AddEntity);
    if (!unit) return;
    // Cells outside the grid are skipped, so a unit that is partly off the field is listed only in
    // those inside.
    Footprint(*unit, unit->GridIndex).ForEachCell([&](int32_t column, int32_t row) {
        if (TDGrid* cell = GetGridByXY(column, row)) cell->AddEntity(unit);
    });
}

void TDGridManager::RemoveEntity(BaseEntity* unit) {
    Trace(TraceId::TDGridManager_RemoveEntity);
    if (!unit) return;
    // Finds the cells by the unit's present index and size. If its size changed since it was
    // added, the two footprints would differ and entries could stay behind.
    Footprint(*unit, unit->GridIndex).ForEachCell([&](int32_t column, int32_t row) {
        if (TDGrid* cell = GetGridByXY(column, row)) cell->RemoveEntity(unit);
    });
}

// Touches only the cells that differ, so the unit keeps its place in the order of those it stays
// in. A unit 2 wide going from column 4 to 5 leaves column 4, stays in 5 and enters 6.
void TDGridManager::UpdateGrid(BaseEntity* unit, FixVector2 oldIndex, FixVector2 newIndex) {
    Trace(TraceId::TDGridManager_UpdateGrid, oldIndex, newIndex);
    const Footprint after(Require(unit), newIndex);
    Footprint(*unit, oldIndex).ForEachCell([&](int32_t column, int32_t row) {
        if (after.Contains(column, row)) return;
        if (TDGrid* cell = GetGridByXY(column, row)) cell->RemoveEntity(unit);
    });
    after.ForEachCell([&](int32_t column, int32_t row) {
        TDGrid* cell = GetGridByXY(column, row);
        // The footprints overlap on a short move, and without this test the shared cells would
        // list the unit twice.
        if (cell && !cell->ContainsEntity(unit)) cell->AddEntity(unit);
    });
    unit->GridIndex = newIndex;
}

FixVector2 TDGridManager::ServerToClientPos(FixVector2 index) {
    Trace(TraceId::TDGridManager_ServerToClientPosVector, index);
    return ServerToClientPos(index.x, index.y);
}

// With a scale of (2, 3), origin (10, -4) and no offset, (1, 1) becomes (12, -7).
FixVector2 TDGridManager::ServerToClientPos(Fix64 x, Fix64 y) {
    Trace(TraceId::TDGridManager_ServerToClientPos, x, y);
    return {scale.x * x + OriginPosition.x, WorldY(y)};
}

Fix64 TDGridManager::GetGridWorldY(Fix64 y) {
    Trace(TraceId::TDGridManager_GetGridWorldY, y);
    return WorldY(y);
}

// Negated because rows count downwards while world y grows upwards. Kept apart from the public
// methods so that each writes only its own trace point.
Fix64 TDGridManager::WorldY(Fix64 y) const {
    return -scale.y * y + OriginPosition.y + parentOffsetY;
}

FixVector2 TDGridManager::GetXY(FixVector2 worldPos) {
    Trace(TraceId::TDGridManager_GetXY, worldPos);
    // With cells of 2 by 2 and no offset, (5, -3) lies in (2, 1). Rounding down sends a position
    // just left of zero to column -1, which `GetGridByXY` turns into null.
    return {Fix64::Floor(worldPos.x / cellX), Fix64::Floor((-worldPos.y + parentOffsetY) / cellY)};
}

Fix64 TDGridManager::GetGridX(FixVector2 worldPos) {
    Trace(TraceId::TDGridManager_GetGridX, worldPos);
    return Fix64::Floor(worldPos.x / cellX);
}

FixVector2 TDGridManager::DistanceFromCorner(FixVector2 worldPos) const {
    // Being absolute, the distance is the same for a point left of or above the corner as for its
    // mirror image inside.
    return FixVector2::Abs(worldPos - m_originLeftUpPosition);
}

FixVector2 TDGridManager::GetXYEx(FixVector2 worldPos) {
    Trace(TraceId::TDGridManager_GetXYEx, worldPos);
    const FixVector2 distance = DistanceFromCorner(worldPos);
    // With the corner at (9, -3) and cells of 2 by 2, (12, -6) is (3, 3) away and lies in cell (1,
    // 1).
    return {Fix64::Floor(distance.x / cellX), Fix64::Floor(distance.y / cellY)};
}

int32_t TDGridManager::GetGridQuarterXY(FixVector2 worldPos, Fix64 column, Fix64 row) {
    Trace(TraceId::TDGridManager_GetGridQuarterXY, worldPos, column, row);
    // Expects the cell that `GetXYEx` gives for the position. In the same example, cell (1, 1)
    // starts (2, 2) from the corner, which leaves (1, 1) and so the right lower quarter. Exactly
    // one half counts as right or down.
    const FixVector2 inCell = DistanceFromCorner(worldPos) - FixVector2(cellX * column, cellY * row);
    const bool isLeft = inCell.x < Fix64::Half;
    if (inCell.y < Fix64::Half) return isLeft ? TDCommonDef::GRID_CELL_LEFT_UP : TDCommonDef::GRID_CELL_RIGHT_UP;
    return isLeft ? TDCommonDef::GRID_CELL_LEFT_DOWN : TDCommonDef::GRID_CELL_RIGHT_DOWN;
}

}  // namespace zorva::battle
