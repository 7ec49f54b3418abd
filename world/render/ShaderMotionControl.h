#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

enum class ShaderPropertyType { Color = 0, Float = 1 };

/// Moves a few named shader properties towards targets, without knowing what they are bound to. Its owner sets both
/// callbacks before it starts, and calls `UpdateMotion` once a frame.
class ShaderMotionControl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ShaderMotionControl>& type);

    /// Replaces the property's pending motion; without a time or a delay the value is set at once, which is the only
    /// way to change a colour. Does nothing before the start, or for an index that is not listed.
    void StartMotion(int propertyIndex, const Value& targetValue, float needTime, float delayTime = 0);
    void UpdateMotion();

    /// Gets `(ShaderPropertyType, int id, string name, value)`.
    Callback onProtertyChange;
    /// Gets `(ShaderPropertyType, int id, string name)`, and gives the starting value.
    Callback onGetProtertyValue;
    std::vector<ShaderPropertyType> shaderMotionProtertyTypes;
    std::vector<std::string> shaderMotionProtertys;
    bool isUnscaleTime = false;

private:
    struct MotionData {
        Value srcValue;
        Value targetValue;
        float needTime;
        float motionStartTime;
    };

    void Start() override;
    void OnDestroy() override;

    float Now() const;
    void Advance(size_t index, float now);
    void SetAndReport(size_t index, const Value& value);

    // One entry for each listed property.
    std::vector<int> _shaderMotionProtertyIds;
    std::vector<Value> _curProtertyValue;
    std::vector<std::optional<MotionData>> _targetProtertyValue;
};

}  // namespace zorva
