/*
 * Passes a pointer click on to the onClick listeners, but only while the control takes input.
 */
#include "engine/ui/controls/Button.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

void Button::OnPointerClick(PointerEventData&) {
    if (TakesInput()) onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

}  // namespace zorva::engine
