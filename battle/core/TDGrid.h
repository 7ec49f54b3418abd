#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixmath/FixVector2.h"

namespace zorva::battle {

class BaseEntity;
struct TDPattern;

/// Kinds of cell that level designers know; the cells themselves carry none.
enum class TDGridType : int32_t { Normal, MonsterCreate, Kill };

/// One cell of the battlefield and the units that stand on it. Owned by the battle's arena. Unlike in every vector,
/// `x` is the ROW here and `y` the COLUMN.
class TDGrid {
public:
    TDGrid(Fix64 row, Fix64 column) { Init(row, column); }

    void Init(Fix64 row, Fix64 column);
    void SetIndex(Fix64 row, Fix64 column);
    void SetPattern(const TDPattern* pattern);
    void AddEntity(BaseEntity* unit);
    /// Removing one of two obstacles clears `hasObstacles`.
    void RemoveEntity(BaseEntity* unit);
    bool ContainsEntity(BaseEntity* unit);
    /// Does not trace.
    bool CanPlant() const;
    /// (column, row).
    FixVector2 ToFixVector2() const;
    std::string ToString() const;
    void Dispose();

    Fix64 x{};
    Fix64 y{};
    int32_t iX = 0;
    int32_t iY = 0;
    /// In order of arrival; obstacles count as zombies.
    std::vector<BaseEntity*> Plants;
    std::vector<BaseEntity*> Zombies;
    bool m_isFog = false;
    bool hasObstacles = false;
    /// The cell lies outside the level's planting area.
    bool isInorgGrid = false;

private:
    std::vector<BaseEntity*>* ListFor(const BaseEntity* unit);
};

}  // namespace zorva::battle
