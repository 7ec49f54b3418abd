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

engine::Rect GetWidgetFun(const engine::GameObject* box) {
    const RectTransform* rect = box ? RectTransform::Of(box->GetTransform()) : nullptr;
    return rect ? rect->GetRect() : engine::Rect(0, 0, 1, 1);
}

/// Around the inactive rectangles too.
engine::Bounds CalculateRectBounds(const engine::Transform* rectRoot) {
    if (!rectRoot) return {};
    const ui::PooledList<RectTransform*> rects;
    rectRoot->GetComponentsInChildren(true, *rects);
    std::optional<engine::Bounds> all;
    for (const RectTransform* rect : *rects) {
        const engine::Bounds one = engine::RectTransformUtility::CalculateRelativeRectTransformBounds(*rectRoot, *rect);
        if (!all) all = one;
        all->Encapsulate(one);
    }
    return all.value_or(engine::Bounds());
}

}  // namespace

void DescribeRectHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("SetRectSize",
                      [](RectTransform& rect, float x, float y) {
                          rect.SetSizeDelta({x, y});
                      })
        .StaticMethod("SetWidth",
                      [](RectTransform& rect, float x) {
                          rect.SetSizeDelta({x, rect.GetSizeDelta().y});
                      })
        .StaticMethod("SetHeight",
                      [](RectTransform& rect, float y) {
                          rect.SetSizeDelta({rect.GetSizeDelta().x, y});
                      })
        .StaticMethod("GetRectTransformWidth", [](RectTransform& rect) { return rect.GetSizeDelta().x; })
        .StaticMethod("GetRectTransformHeight", [](RectTransform& rect) { return rect.GetSizeDelta().y; })
        .StaticMethod("SetPivot",
                      [](RectTransform& rect, float x, float y) {
                          rect.SetPivot({x, y});
                      })
        .StaticMethod("SetPivotX",
                      [](RectTransform& rect, float x) {
                          rect.SetPivot({x, rect.GetPivot().y});
                      })
        .StaticMethod("SetPivotY",
                      [](RectTransform& rect, float y) {
                          rect.SetPivot({rect.GetPivot().x, y});
                      })
        .StaticMethod("SetRectTransformPivotWithoutOffset", &ui::SetRectTransformPivotWithoutOffset)
        .StaticMethod("GetWidgetFun", &GetWidgetFun)
        .StaticMethod("CalculateRectBounds", &CalculateRectBounds);
}

}  // namespace zorva
