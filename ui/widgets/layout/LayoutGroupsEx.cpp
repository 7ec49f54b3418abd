#include "ui/widgets/layout/LayoutGroupsEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void HorizontalLayoutGroupEx::Describe(TypeBuilder<HorizontalLayoutGroupEx>& type) {
    type.Base<HorizontalLayoutGroup>();
}

void VerticalLayoutGroupEx::Describe(TypeBuilder<VerticalLayoutGroupEx>& type) {
    type.Base<VerticalLayoutGroup>();
}

void GridLayoutGroupEx::SetLayoutVertical() {
    GridLayoutGroup::SetLayoutVertical();
    _callOnLayout.Call();
}

void GridLayoutGroupEx::Describe(TypeBuilder<GridLayoutGroupEx>& type) {
    using Self = GridLayoutGroupEx;
    type.Base<GridLayoutGroup>()
        .Method("Add", &Self::Add)
        .Property("maxPerLine", &Self::GetConstraintCount, &Self::SetConstraintCount)
        // Of the whole group, whatever the names say; scripts count on that.
        .Property("cellWidth", [](Self& self) { return self.GetRectTransform()->GetSizeDelta().x; })
        .Property("cellHeight", [](Self& self) { return self.GetRectTransform()->GetSizeDelta().y; });
    type.Property("IsSetChildSize", &Self::ResizesChildren, &Self::SetResizesChildren).Stored();
}

}  // namespace zorva::ui
