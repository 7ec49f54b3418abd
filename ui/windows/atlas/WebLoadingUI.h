#pragma once

#include "base/Handle.h"
#include "engine/scene/Behaviour.h"

namespace zorva::ui {

/// The spinner on an image whose picture is loading; its child "sign" is what shows. One that `WebUIAtlasManager` did
/// not make, such as a copy inside a copied window, is destroyed in the frame in which it wakes.
class WebLoadingUI final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<WebLoadingUI>& type);

    // Values of `state`. From `Done` on the spinner is taken back at its next check.
    static constexpr int Stray = -1;
    static constexpr int InUse = 1;
    static constexpr int Done = 2;

    /// Hides it and starts its wait afresh.
    void DoShow();
    /// Shows it once it has waited `lessTime`. The scripts call this while the load runs.
    void CheckShow();
    void Hide() { SetShown(false); }
    float uiWidth() const { return _uiWidth; }

    double startTime = 0;  ///< In server milliseconds.
    bool Open = true;
    double lessTime = 500;
    int state = Stray;

private:
    void Awake() override;
    void SetShown(bool isShown);

    Handle<engine::Transform> _ui;
    float _uiWidth = 0;
};

}  // namespace zorva::ui
