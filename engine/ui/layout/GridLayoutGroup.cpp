/*
 * Measures and places children in cells of equal size. Measuring offers the parent a width first,
 * and the height follows from the number of lines, which in a flexible grid depends on the width
 * that was granted. SetLayoutHorizontal therefore just prepares the children, and the positions
 * wait for SetLayoutVertical, when the group's width and height are both settled. Measuring and
 * placing go through the same child filter of the base class, so they count the same children.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <climits>

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

/// Lets cells that fit exactly survive rounding.
constexpr float FitTolerance = 0.001f;

/// At least one.
int LinesFor(int count, int perLine) {
    // Rounds up: 7 children at 3 per line give 6 / 3 + 1 = 3 lines. Nothing is added to `perLine`,
    // which may be INT_MAX.
    return count > perLine ? (count - 1) / perLine + 1 : 1;
}

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0) return INT_MAX;
    // A line has one gap fewer than cells, so one spacing is added before dividing: 320 units with
    // cells of 100 and gaps of 10 give 330 / 110 = 3.
    return std::max(1, math::FloorToInt((InnerSize(axis) + spacing[axis] + FitTolerance) / step));
}

int GridLayoutGroup::CellsAlong(int axis, int childCount) const {
    if (constraint == Constraint::Flexible) return CellsThatFit(axis);
    const int fixedAxis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    // With 3 fixed columns and 7 children this is 3 along the width and LinesFor(7, 3) = 3 along
    // the height.
    return axis == fixedAxis ? constraintCount : LinesFor(childCount, constraintCount);
}

// Zero cells would give minus one spacing, so callers ask only when there are children.
float GridLayoutGroup::LengthOf(int axis, int cells) const {
    const auto count = static_cast<float>(cells);
    return count * cellSize[axis] + (count - 1) * spacing[axis];
}

LayoutGroup::Sizes GridLayoutGroup::Measure(int axis) {
    const int count = CountChildren();
    const auto padded = [&](int cells) { return GetPadding().Along(axis) + (count > 0 ? LengthOf(axis, cells) : 0); };
    // A flexible grid would like to be square, and is then as tall as the width that it got requires.
    const bool isFlexible = constraint == Constraint::Flexible;
    // One column is the least; 7 children prefer ceil(2.65) = 3 columns.
    if (isFlexible && axis == 0) return {padded(1), padded(math::CeilToInt(std::sqrt(static_cast<float>(count)))), -1};
    // CellsThatFit(0) reads the current width, so the width pass must have run before a flexible
    // height is measured.
    const float size = padded(isFlexible ? LinesFor(count, CellsThatFit(0)) : CellsAlong(axis, count));
    return {size, size, -1};
}

void GridLayoutGroup::SetLayoutHorizontal() {
    ForEachChild([&](RectTransform& child) {
        child.SetAnchors(Vector2::Up, Vector2::Up);
        if (ResizesChildren()) child.SetSizeDelta(cellSize);
    });
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = CountChildren();
    const int along = static_cast<int>(startAxis);
    const int across = 1 - along;
    const int perLine = CellsAlong(along, count);
    int usedCells[2];
    usedCells[along] = std::min(perLine, count);
    // Counts the lines really used, for the alignment: 3 fixed columns filled downwards with 4
    // children make lines of 2, and so use just 2 columns.
    usedCells[across] = std::min(CellsAlong(across, count), LinesFor(count, perLine));

    int index = 0;
    ForEachChild([&](RectTransform& child) {
        for (const int axis : {0, 1}) {
            int cell = axis == along ? index % perLine : index / perLine;
            // Mirrors the cell within the used block: of 3 cells, cell 0 becomes cell 2.
            if (IsAtEnd(startCorner, axis)) cell = usedCells[axis] - 1 - cell;
            const float origin = StartOffset(axis, LengthOf(axis, usedCells[axis]));
            PlaceChild(child, axis, origin + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell),
                       cellSize[axis]);
        }
        if (ResizesChildren()) child.SetSizeDelta(cellSize);
        ++index;
    });
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    type.Base<LayoutGroup>();
    type.Property("cellSize", &Self::GetCellSize, &Self::SetCellSize).Stored();
    type.Property("spacing", &Self::GetSpacing, &Self::SetSpacing).Stored();
    type.Property("startCorner", &Self::GetStartCorner, &Self::SetStartCorner).Stored();
    type.Property("startAxis", &Self::GetStartAxis, &Self::SetStartAxis).Stored();
    type.Property("constraint", &Self::GetConstraint, &Self::SetConstraint).Stored();
    type.Property("constraintCount", &Self::GetConstraintCount, &Self::SetConstraintCount).Stored();
}

}  // namespace zorva::engine
