#pragma once

#include "engine/ui/layout/ContentSizeFitter.h"

namespace zorva::ui {

/// Lets a script read the fitted size of its object in the frame in which it changed the contents. It brings a size
/// fitter with it.
class UIContentImmediate : public engine::UIBehaviour {
public:
    static void Describe(TypeBuilder<UIContentImmediate>& type);

    /// Lays the object out at once.
    engine::Vector2 GetPreferredSize();
    engine::ContentSizeFitter& GetFitter() const { return *fitter; }

protected:
    void OnAttached() override;
    void Awake() override { GetPreferredSize(); }

private:
    Handle<engine::ContentSizeFitter> fitter;
};

}  // namespace zorva::ui
