#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace zorva::engine {

/// Puts the children in a row or a column. Each gets its minimum size, then as much of its preferred size as there is
/// room for, and then a share of the rest by its flexible size.
class LineLayoutGroup : public LayoutGroup {
public:
    /// How the children are treated on one axis.
    struct ChildRule {
        /// Without it a child keeps its size, and is aligned in the room that it would have had.
        bool controlsSize = true;
        /// Every child is flexible.
        bool forcesExpansion = true;
        bool usesScale = false;

        bool operator==(const ChildRule&) const = default;
    };

    static void Describe(TypeBuilder<LineLayoutGroup>& type);

    float GetSpacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    /// The first child is at the right or at the bottom.
    bool IsReversed() const { return reverseArrangement; }
    void SetReversed(bool value) { Change(reverseArrangement, value); }
    ChildRule GetChildRule(int axis) const { return rules[axis]; }
    void SetChildRule(int axis, ChildRule rule) { Change(rules[axis], rule); }

    void SetLayoutHorizontal() override { mainAxis == 0 ? PlaceAlong(0) : PlaceAcross(0); }
    void SetLayoutVertical() override { mainAxis == 1 ? PlaceAlong(1) : PlaceAcross(1); }

protected:
    explicit LineLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    Sizes Measure(int axis) override;
    Sizes SizesOf(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);
    /// `room` is in the child's own units.
    void Fill(RectTransform& child, int axis, float start, float room) const;

    const int mainAxis;
    float spacing = 0;
    bool reverseArrangement = false;
    ChildRule rules[2];
};

/// Lays its children out in a row.
class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// Lays its children out in a column.
class VerticalLayoutGroup : public LineLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace zorva::engine
