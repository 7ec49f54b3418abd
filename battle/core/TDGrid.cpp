/*
 * Records which units stand on one cell and whether it can be planted. The lists hold plain
 * pointers that the cell does not own, so a unit has to be removed before it is destroyed. Units
 * other than plants and zombies are ignored by adding, removing and searching alike.
 */
#include "battle/core/TDGrid.h"

#include <algorithm>

#include "battle/core/ConfigRecords.h"
#include "battle/core/Trace.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {
namespace {

/// Room made at set-up, so that a unit walking into a new cell does not allocate.
constexpr size_t UsualCrowd = 8;

bool IsObstacle(BaseEntity& unit) {
    return unit.EnitityType == EntityType::Zombie && unit.SubType() == EntitySubType::Obstacles;
}

// A dead or charmed plant and a shield leave the cell free for another plant.
bool OccupiesCell(BaseEntity* plant) {
    return !plant->IsDie && !plant->IsCharmed() && !EntitySubType::IsShield(plant->SubType());
}

}  // namespace

void TDGrid::Init(Fix64 row, Fix64 column) {
    Trace(TraceId::TDGrid_Init, row, column);
    SetIndex(row, column);
    for (std::vector<BaseEntity*>* units : {&Plants, &Zombies}) {
        units->clear();
        units->reserve(UsualCrowd);
    }
}

void TDGrid::SetIndex(Fix64 row, Fix64 column) {
    Trace(TraceId::TDGrid_SetIndex, row, column);
    x = row;
    y = column;
    iX = static_cast<int32_t>(row);
    iY = static_cast<int32_t>(column);
}

void TDGrid::SetPattern(const TDPattern* pattern) {
    Trace(TraceId::TDGrid_SetPattern);
    // Reads the indexes, so `SetIndex` has to come first. The pattern takes the column first: row
    // 2, column 4 asks for (4, 2). Without a pattern no cell is excluded.
    isInorgGrid = pattern && !pattern->Contains(iY, iX);
}

std::vector<BaseEntity*>* TDGrid::ListFor(const BaseEntity* unit) {
    switch (Require(unit).EnitityType) {
        case EntityType::Plant: return &Plants;
        case EntityType::Zombie: return &Zombies;
        default: return nullptr;
    }
}

// Does not look for the unit first: adding it twice lists it twice, and each removal takes out one
// entry. Callers that may repeat themselves ask `ContainsEntity` before.
void TDGrid::AddEntity(BaseEntity* unit) {
    Trace(TraceId::TDGrid_AddEntity);
    std::vector<BaseEntity*>* units = ListFor(unit);
    if (!units) return;
    units->push_back(unit);
    if (IsObstacle(*unit)) hasObstacles = true;
}

void TDGrid::RemoveEntity(BaseEntity* unit) {
    Trace(TraceId::TDGrid_RemoveEntity);
    std::vector<BaseEntity*>* units = ListFor(unit);
    if (!units) return;
    if (IsObstacle(*unit)) hasObstacles = false;
    // Erasing in place keeps the others in order of arrival.
    if (const auto found = std::ranges::find(*units, unit); found != units->end()) units->erase(found);
}

bool TDGrid::ContainsEntity(BaseEntity* unit) {
    Trace(TraceId::TDGrid_ContainsEntity);
    const std::vector<BaseEntity*>* units = ListFor(unit);
    return units && std::ranges::find(*units, unit) != units->end();
}

bool TDGrid::CanPlant() const {
    // Zombies do not block planting unless they are obstacles.
    return !isInorgGrid && !hasObstacles && std::ranges::none_of(Plants, OccupiesCell);
}

FixVector2 TDGrid::ToFixVector2() const {
    Trace(TraceId::TDGrid_ToFixVector2);
    // Swapped into vector order: row 2, column 4 becomes (4, 2).
    return {y, x};
}

std::string TDGrid::ToString() const {
    Trace(TraceId::TDGrid_ToString);
    return fmt::format("x:{}, y: {}", x.ToString(), y.ToString());
}

void TDGrid::Dispose() {
    Trace(TraceId::TDGrid_Dispose);
    Plants.clear();
    Zombies.clear();
    x = y = Fix64::Zero;
    iX = iY = 0;
    hasObstacles = false;
    m_isFog = false;
}

}  // namespace zorva::battle
