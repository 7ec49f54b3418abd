/*
 * Registers a cell's fields and state by name; the index and the shown flag get a getter alone,
 * since the scroller is what changes them.
 */
#include "ui/widgets/layout/ScrollerCell.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void ScrollerCell::Describe(TypeBuilder<ScrollerCell>& type) {
    type.Base<UIBehaviour>()
        .Field("cellIdentifier", &ScrollerCell::cellIdentifier)
        .Property("dataIndex", &ScrollerCell::GetDataIndex)
        // They would differ in a list that loops.
        .Property("cellIndex", &ScrollerCell::GetDataIndex)
        .Property("active", &ScrollerCell::IsShown);
    type.Field("preferredValue", &ScrollerCell::preferredValue).Transient();
}

}  // namespace zorva::ui
