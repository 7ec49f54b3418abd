#pragma once

#include <vector>

#include "battle/core/PoolObject.h"
#include "battle/skills/selectors/SelectorTypes.h"
#include "battle/skills/selectors/UnitList.h"

namespace zorva::battle {

class FieldList;
class TDGrid;
struct ISelector;

/// The parameters of a selection's steps: one set per step kind, so a kind used twice runs with its last ones.
struct SelectorParams {
    // The cells around the start cell. A direction is -1 (lower), 0 (none), 1 (higher) or anything else (both).
    int targetDisX = -1;
    int dirX = -1;
    int targetDisY = -1;
    int dirY = -1;
    bool isIgnoreCurrent = false;
    int offsetX = 0;
    int offsetY = 0;
    const FieldList* firstRow = nullptr;  ///< Rows that come first in every column.
    // The start cell: absolute, else random in [min, max), else the source's. -1 is not given.
    int absStartX = -1;
    int absStartY = -1;
    int rndMinX = -1;
    int rndMaxX = -1;
    int rndMinY = -1;
    int rndMaxY = -1;

    int GridCount = -1;
    int selectCount = -1;
    int targetType = 0;         ///< A sub type.
    int targetEntityType = -1;  ///< Below 1 is every type.
    int GridDistanceX = -1;
    int GridDistanceY = -1;
    int GridDistance = -1;
};

/// A selection: steps that are run in order over a list of cells and a list of units. Built once and run whenever its
/// owner needs targets. Pooled; whoever had it built returns it.
class SelectorInfo final : public PoolObject, public SelectorParams {
public:
    static SelectorInfo* Take();

    /// Numbers the selections of a battle from 0, in the order they are made. A reused selection keeps its number.
    SelectorInfo();
    int UniqueID() const { return _uid; }
    void SetUniqueID(int /*id*/) {}

    /// Appends a step, whose parameters the caller sets.
    void Add(SelectorParseType selectorKey);
    /// Runs the selection, starting from empty lists.
    void Parse();

    void OnPoolReset() override;

    std::vector<TDGrid*> listGrid;
    UnitList listEntity;

    BaseEntity* source = nullptr;
    int posTypeAry = 0;
    int checkSide = 0;  ///< 0 selects the side opposing the source, anything else its own.
    std::vector<const ISelector*> List;

    // These two survive the pool, so a reused selection can see those of its previous owner.
    std::vector<BaseEntity*> listHisttorySource;  ///< The units a chain has already been through.
    bool checkSame = false;                       ///< Keep the sub type instead of removing it.

private:
    int _uid = 0;  ///< Never traced.
};

}  // namespace zorva::battle
