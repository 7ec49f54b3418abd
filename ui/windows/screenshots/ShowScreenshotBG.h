#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva::ui {

/// On a window that covers the scene. While any is enabled the screenshot background is shown, and the scripts are
/// told that they need not draw the scene.
class ShowScreenshotBG final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ShowScreenshotBG>& type);

    /// How many are enabled.
    static inline int stackValue = 0;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void CountDown();

    std::shared_ptr<engine::RunningRoutine> _delayActiveCoroutine;
    bool _isStarted = false;
};

}  // namespace zorva::ui
