/*
 * Keeps the current value of each listed property and moves floats towards their targets over
 * time, reporting each new value through a callback. `Start` fills three parallel lists, in which
 * an index means the same property; until then requests are ignored. `StartMotion` either sets a
 * value at once or stores a motion, and `UpdateMotion` computes each stored motion afresh from the
 * clock, so frame length does not change its course.
 */
#include "world/render/ShaderMotionControl.h"

#include "base/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace zorva {

using namespace engine;

void ShaderMotionControl::Describe(TypeBuilder<ShaderMotionControl>& type) {
    type.Base<Behaviour>()
        .Field("shaderMotionProtertyTypes", &ShaderMotionControl::shaderMotionProtertyTypes)
        .Field("shaderMotionProtertys", &ShaderMotionControl::shaderMotionProtertys)
        .Field("isUnscaleTime", &ShaderMotionControl::isUnscaleTime)
        .Method("StartMotion", &ShaderMotionControl::StartMotion, {0.0f})
        .Method("UpdateMotion", &ShaderMotionControl::UpdateMotion);
    type.Field("onProtertyChange", &ShaderMotionControl::onProtertyChange).Transient();
    type.Field("onGetProtertyValue", &ShaderMotionControl::onGetProtertyValue).Transient();
}

void ShaderMotionControl::Start() {
    // Without the getter the lists stay empty, and `StartMotion` then turns down every index.
    for (size_t index = 0; index < shaderMotionProtertys.size() && onGetProtertyValue; ++index) {
        const std::string name = shaderMotionProtertys[index];
        const int id = Shader::PropertyToID(name);
        _curProtertyValue.push_back(onGetProtertyValue(At(shaderMotionProtertyTypes, index), id, name));
        _shaderMotionProtertyIds.push_back(id);
        _targetProtertyValue.emplace_back();
    }
}

void ShaderMotionControl::OnDestroy() {
    onProtertyChange = nullptr;
    onGetProtertyValue = nullptr;
}

void ShaderMotionControl::StartMotion(int propertyIndex, const Value& targetValue, float needTime, float delayTime) {
    // A negative index becomes a huge unsigned number, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(propertyIndex);
    if (index >= _curProtertyValue.size()) return;
    if (needTime <= 0 && delayTime <= 0) {
        // Cleared before the report, so that a motion started from within the callback is not
        // wiped out.
        _targetProtertyValue[index].reset();
        SetAndReport(index, targetValue);
    } else {
        // The starting value is taken now and not when the delay ends. A motion that replaces a
        // running one therefore continues from where that one had got to.
        _targetProtertyValue[index] = {_curProtertyValue[index], targetValue, needTime, Now() + delayTime};
    }
}

void ShaderMotionControl::UpdateMotion() {
    for (size_t index = 0; index < _targetProtertyValue.size(); ++index) {
        if (_targetProtertyValue[index]) Advance(index, Now());
    }
}

float ShaderMotionControl::Now() const {
    return isUnscaleTime ? Time::GetUnscaledTime() : Time::GetTime();
}

void ShaderMotionControl::Advance(size_t index, float now) {
    std::optional<MotionData>& motion = _targetProtertyValue[index];
    const float elapsed = now - motion->motionStartTime;
    // The elapsed time is negative while the delay still runs.
    if (elapsed < 0 || At(shaderMotionProtertyTypes, index) != ShaderPropertyType::Float) return;
    // A motion with a delay but no duration jumps to its target once the delay is over, without a
    // division by zero.
    const float progress = motion->needTime > 0 ? elapsed / motion->needTime : 1;
    // From 1 to 10 in 2 s, the value after 0.5 s is 1 + 9 * 0.25 = 3.25.
    const float value = math::Lerp(motion->srcValue.ToFloat(), motion->targetValue.ToFloat(), progress);
    if (elapsed >= motion->needTime) motion.reset();  // Before the report, which may start the next one.
    SetAndReport(index, value);
}

void ShaderMotionControl::SetAndReport(size_t index, const Value& value) {
    // Stored before the callback runs, so a motion started there begins at the new value.
    _curProtertyValue[index] = value;
    if (!onProtertyChange) return;
    onProtertyChange(At(shaderMotionProtertyTypes, index), _shaderMotionProtertyIds[index],
                     At(shaderMotionProtertys, index), value);
}

}  // namespace zorva
