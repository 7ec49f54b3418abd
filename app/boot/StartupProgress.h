#pragma once

#include <map>

namespace zorva {

/// The arithmetic of the start-up bar: it takes reports, never goes back, and creeps after its target a frame at a
/// time.
class StartupProgress {
public:
    /// Types up to this are stages, whose weights add up; a higher one reports an absolute value.
    static constexpr int LastStage = 3;

    /// A ready report only names a value towards which the bar may idle; one of an absolute type also starts it anew.
    void SetProgress(int progressType, float progressNum, float maxProgressPercent, bool isReady);
    /// Moves on by one frame, and gives the value to show.
    float Advance();
    bool IsFull() const { return _targetProgress == _curProgress && _targetProgress >= 1; }

private:
    float StageTotal(int stage, float progress, float weight);

    /// Each stage's weight, as first reported.
    std::map<int, float> _typeProgressPercent;
    float _targetProgress = 0;
    float _preReadyProgress = 0;
    float _curProgress = 0;
};

}  // namespace zorva
