/*
 * Joins the selectable base to the click interface, so that a click event ends in the onClick
 * listeners.
 */
#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

/// A control that reports clicks.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(PointerEventData& event) override;

    UIEvent<> onClick;
};

}  // namespace zorva::engine
