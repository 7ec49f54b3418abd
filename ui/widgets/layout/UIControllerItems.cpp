/*
 * Describes the visibility item, which adds no fields to those of its base.
 */
#include "ui/widgets/layout/UIControllerItems.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void UGUIControllerItem_Visiblity::Describe(TypeBuilder<UGUIControllerItem_Visiblity>& type) {
    type.Base<UIControllerItem>();
}

}  // namespace zorva::ui
