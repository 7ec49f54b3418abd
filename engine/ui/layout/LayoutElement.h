#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"

namespace zorva::engine {

/// Overrides the sizes that its object asks a layout for. A negative size, as at first, overrides nothing.
class LayoutElement : public LayoutBehaviour, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    float GetMinSize(int axis) override { return minSize[axis]; }
    float GetPreferredSize(int axis) override { return preferredSize[axis]; }
    float GetFlexibleSize(int axis) override { return flexibleSize[axis]; }
    int GetLayoutPriority() const override { return layoutPriority; }

    void SetMinSize(int axis, float size) { Change(minSize[axis], size); }
    void SetPreferredSize(int axis, float size) { Change(preferredSize[axis], size); }
    void SetFlexibleSize(int axis, float weight) { Change(flexibleSize[axis], weight); }
    void SetLayoutPriority(int priority) { Change(layoutPriority, priority); }

    /// Whether the parent's group passes the object over.
    bool GetIgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(ignoreLayout, ignore); }

private:
    Vector2 minSize{-1, -1};
    Vector2 preferredSize{-1, -1};
    Vector2 flexibleSize{-1, -1};
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

}  // namespace zorva::engine
