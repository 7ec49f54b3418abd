/*
 * Turns reports into one bar value: SetProgress raises a goal, and Advance moves the shown value
 * towards it by 0.03 a frame, or by 0.0003 while only a ready value lies ahead.
 */
#include "app/boot/StartupProgress.h"

#include <algorithm>

namespace zorva {
namespace {

constexpr float StepPerFrame = 0.03f;
constexpr float IdleStepPerFrame = 0.0003f;

}  // namespace

void StartupProgress::SetProgress(int progressType, float progressNum, float maxProgressPercent, bool isReady) {
    const bool isStage = progressType <= LastStage;
    const float total = isStage ? StageTotal(progressType, progressNum, maxProgressPercent) : progressNum;
    if (isReady && !isStage) _preReadyProgress = _targetProgress = _curProgress = 0;
    float& goal = isReady ? _preReadyProgress : _targetProgress;
    // Goals stop at 1, so once the target is 1 no ready value exceeds it and Advance ends in the
    // exact equality that IsFull needs.
    goal = std::max(goal, std::min(total, 1.0f));
}

float StartupProgress::StageTotal(int stage, float progress, float weight) {
    if (stage < 1) return 0;
    _typeProgressPercent.try_emplace(stage, weight);
    float earlier = 0;
    for (const auto& [type, typeWeight] : _typeProgressPercent) {
        if (type < stage) earlier += typeWeight;
    }
    // With weights 0.1 and 0.4, stage 2 half done gives 0.1 + 0.5 * 0.4 = 0.3.
    return earlier + progress * weight;
}

float StartupProgress::Advance() {
    if (_curProgress + StepPerFrame < _targetProgress) {
        _curProgress += StepPerFrame;
    } else if (_preReadyProgress > _targetProgress) {
        _curProgress = std::min(_curProgress + IdleStepPerFrame, _preReadyProgress);
    } else {
        _curProgress = _targetProgress;
    }
    return _curProgress;
}

}  // namespace zorva
