/*
 * Gives scripts flat functions to read and change the size and pivot of UI rectangles, and to
 * measure them. The setters for one axis read the current pair and write it back with one number
 * replaced. The two measuring functions accept null and answer with a fallback, while the others
 * take a reference and need a real rectangle.
 */
#include "app/api/ScriptHelpers.h"
#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/Pools.h"
#include "ui/widgets/RectPivot.h"

namespace zorva {

using engine::RectTransform;

namespace {

// Both a null object and one whose transform is no RectTransform give the fallback, which is one
// unit wide and high rather than empty.
engine::Rect GetWidgetFun(const engine::GameObject* box) {
    const RectTransform* rect = box ? RectTransform::Of(box->GetTransform()) : nullptr;
    return rect ? rect->GetRect() : engine::Rect(0, 0, 1, 1);
}

/// Around the inactive rectangles too.
engine::Bounds CalculateRectBounds(const engine::Transform* rectRoot) {
    if (!rectRoot) return {};
    const ui::PooledList<RectTransform*> rects;
    rectRoot->GetComponentsInChildren(true, *rects);
    // Empty until the first rectangle is measured, because starting from a default Bounds would
    // count that box in the result. On one axis, boxes of 10 to 20 and 15 to 30 give 10 to 30,
    // without anything drawn in from elsewhere.
    std::optional<engine::Bounds> all;
    for (const RectTransform* rect : *rects) {
        // Measured relative to the root, so that the boxes share one space and can be joined.
        const engine::Bounds one = engine::RectTransformUtility::CalculateRelativeRectTransformBounds(*rectRoot, *rect);
        // The first box is then joined with itself below, which changes nothing.
        if (!all) all = one;
        all->Encapsulate(one);
    }
    return all.value_or(engine::Bounds());
}

}  // namespace

void DescribeRectHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("SetRectSize",
                      [](RectTransform& rect, float x, float y) {
                          // This and the width and height functions work on the size delta, not on
                          // the rectangle that GetWidgetFun reports.
                          rect.SetSizeDelta({x, y});
                      })
        .Named("rect", "value", "value1")
        .StaticMethod("SetWidth",
                      [](RectTransform& rect, float x) {
                          // Keeps the height: a size delta of (100, 40) set to width 200 becomes
                          // (200, 40).
                          rect.SetSizeDelta({x, rect.GetSizeDelta().y});
                      })
        .Named("rect", "value")
        .StaticMethod("SetHeight",
                      [](RectTransform& rect, float y) {
                          rect.SetSizeDelta({rect.GetSizeDelta().x, y});
                      })
        .Named("rect", "value")
        .StaticMethod("GetRectTransformWidth", [](RectTransform& rect) { return rect.GetSizeDelta().x; })
        .Named("rect")
        .StaticMethod("GetRectTransformHeight", [](RectTransform& rect) { return rect.GetSizeDelta().y; })
        .Named("rect")
        .StaticMethod("SetPivot",
                      [](RectTransform& rect, float x, float y) {
                          rect.SetPivot({x, y});
                      })
        .Named("rect", "x", "y")
        .StaticMethod("SetPivotX",
                      [](RectTransform& rect, float x) {
                          // The other axis has to be read back, since the pivot is set as a pair.
                          rect.SetPivot({x, rect.GetPivot().y});
                      })
        .Named("rect", "value")
        .StaticMethod("SetPivotY",
                      [](RectTransform& rect, float y) {
                          rect.SetPivot({rect.GetPivot().x, y});
                      })
        .Named("rect", "value")
        .StaticMethod("SetRectTransformPivotWithoutOffset", &ui::SetRectTransformPivotWithoutOffset)
        .Named("target", "pivot")
        .StaticMethod("GetWidgetFun", &GetWidgetFun)
        .Named("box")
        .StaticMethod("CalculateRectBounds", &CalculateRectBounds)
        .Named("rectRoot");
}

}  // namespace zorva
