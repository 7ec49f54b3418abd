/*
 * Forces a layout pass on demand and reads the resulting width and height from the size fitter,
 * which is fetched or added on attaching.
 */
#include "ui/widgets/layout/UIContentImmediate.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void UIContentImmediate::OnAttached() {
    UIBehaviour::OnAttached();
    fitter = GetGameObject()->GetOrAddComponent<engine::ContentSizeFitter>();
}

engine::Vector2 UIContentImmediate::GetPreferredSize() {
    // Must come before the sizes are read, or they could predate the latest change.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*GetRectTransform());
    return {fitter->GetFittedSize(0), fitter->GetFittedSize(1)};
}

void UIContentImmediate::Describe(TypeBuilder<UIContentImmediate>& type) {
    type.Base<UIBehaviour>().Method("GetPreferredSize", &UIContentImmediate::GetPreferredSize);
}

}  // namespace zorva::ui
