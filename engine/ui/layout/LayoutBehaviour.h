#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace zorva::engine {

/// The base of the layout components: coming, going and every change of a setting ask for a new layout.
class LayoutBehaviour : public UIBehaviour {
protected:
    void OnEnable() override { MarkLayout(); }
    void OnDisable() override { MarkLayout(); }
    void OnTransformParentChanged() override { SetDirty(); }

    void SetDirty() {
        if (IsActiveAndEnabled()) MarkLayout();
    }

    template <class Field>
    void Change(Field& field, const Field& value) {
        if (Assign(field, value)) SetDirty();
    }

private:
    void MarkLayout() { LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform()); }
};

}  // namespace zorva::engine
