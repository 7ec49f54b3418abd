/*
 * Publishes the type with its base and no members of its own.
 */
#include "ui/widgets/graphics/EmptyMarkable.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void EmptyMarkable::Describe(TypeBuilder<EmptyMarkable>& type) {
    type.Base<MaskableGraphic>();
}

}  // namespace zorva::ui
