#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {

/// Runs the layout components of a tree of rectangles.
class LayoutRebuilder {
public:
    static void Describe(TypeBuilder<LayoutRebuilder>& type);

    /// Has the outermost group that the rectangle's size bears on laid out at the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

/// What the layout elements of an object ask for together; 0 where none says anything.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    /// At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace zorva::engine
