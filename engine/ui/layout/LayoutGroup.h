#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/text/TextStyle.h"

namespace zorva::engine {

/// The margins inside a rectangle. An axis starts at the left or at the top.
struct RectOffset {
    static void Describe(TypeBuilder<RectOffset>& type);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int& AtStart(int axis) { return axis == 0 ? left : top; }
    int& AtEnd(int axis) { return axis == 0 ? right : bottom; }
    float Along(int axis) const { return axis == 0 ? float(left) + float(right) : float(top) + float(bottom); }

    bool operator==(const RectOffset&) const = default;
};

/// The base of the row, the column and the grid. It places the children that are active and not ignored, in sibling
/// order, and asks its own parent for the room that they need.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    RectOffset GetPadding() const { return padding; }
    void SetPadding(RectOffset value) { Change(padding, value); }
    /// Where the children go when they leave room over.
    TextAnchor GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { Change(childAlignment, value); }

    void CalculateLayoutInput(int axis) final { wanted[axis] = Measure(axis); }
    float GetMinSize(int axis) final { return wanted[axis].min; }
    float GetPreferredSize(int axis) final { return wanted[axis].preferred; }
    float GetFlexibleSize(int axis) final { return wanted[axis].flexible; }

    void OnRectTransformDimensionsChange() override;

protected:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    void OnTransformChildrenChanged() override { SetDirty(); }

    /// What the children and the padding need together.
    virtual Sizes Measure(int axis) = 0;

    template <class Visitor>
    void ForEachChild(Visitor visit) const {
        // By index: a child's hook may add or remove children.
        for (int i = 0; i < GetTransform()->GetChildCount(); ++i) {
            if (RectTransform* child = LaidOutChild(i)) visit(*child);
        }
    }
    int CountChildren() const;

    /// The group's own size without the padding.
    float InnerSize(int axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float Alignment(int axis) const;
    /// Where something of that size begins, counted from the group's left or top edge.
    float StartOffset(int axis, float size) const;

    /// Anchors a child at the top left, with its pivot placed as if it began at `start` and were `extent` long.
    static void PlaceChild(RectTransform& child, int axis, float start, float extent);
    static void ResizeChild(RectTransform& child, int axis, float size);

private:
    RectTransform* LaidOutChild(int index) const;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Sizes wanted[2];
};

}  // namespace zorva::engine
