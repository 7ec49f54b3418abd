#pragma once

#include <algorithm>

#include "engine/ui/layout/LayoutGroup.h"

namespace zorva::engine {

/// Puts the children into cells of one size, line by line from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    using Axis = RectTransform::Axis;

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    /// Whether the corner is on the right, or at the bottom.
    static bool IsAtEnd(Corner corner, int axis) { return (static_cast<int>(corner) >> axis & 1) != 0; }

    Vector2 GetCellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 GetSpacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }
    Corner GetStartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { Change(startCorner, value); }
    /// The axis along which a line runs.
    Axis GetStartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { Change(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Change(constraint, value); }
    int GetConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Change(constraintCount, std::max(value, 1)); }

    /// How many cells the rectangle has room for side by side: at least 1, and INT_MAX when they take no room.
    int CellsThatFit(int axis) const;

    /// The first only anchors and sizes the children; the second places them on both axes.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    /// Otherwise a child keeps its size, and lies in its cell by its pivot.
    virtual bool ResizesChildren() const { return true; }

private:
    Sizes Measure(int axis) override;
    int CellsAlong(int axis, int childCount) const;
    float LengthOf(int axis, int cells) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace zorva::engine
