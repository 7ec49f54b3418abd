#pragma once

#include <optional>

#include "ui/widgets/tween/UGUITweener.h"

// The tweens of an object's transform. Positions and scales follow a curve beyond their end values.
namespace zorva::ui {

class UGUITweenPosition : public RangeTween<UGUITweenPosition, engine::Vector3> {
public:
    static void Describe(TypeBuilder<UGUITweenPosition>& type);

    UGUITweenPosition() : RangeTween(engine::Vector3::Zero) {}

    using RangeTween::Begin;
    static UGUITweenPosition* Begin(engine::GameObject& go, float duration, engine::Vector3 pos, bool worldSpace);

    engine::Vector3 GetValue() const;
    void SetValue(engine::Vector3 position);

    bool worldSpace = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Of the local rotation. Its end values are Euler angles, though scripts read and write `value` as a rotation.
class UGUITweenRotation : public RangeTween<UGUITweenRotation, engine::Vector3> {
public:
    static void Describe(TypeBuilder<UGUITweenRotation>& type);

    UGUITweenRotation() : RangeTween(engine::Vector3::Zero) {}

    static UGUITweenRotation* Begin(engine::GameObject& go, float duration, engine::Quaternion rotation);

    engine::Vector3 GetValue() const { return GetTransform()->GetLocalEulerAngles(); }
    void SetValue(engine::Vector3 degrees) { GetTransform()->SetLocalEulerAngles(degrees); }

    /// Turns the short way, in place of blending each angle.
    bool quaternionLerp = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class UGUITweenScale : public RangeTween<UGUITweenScale, engine::Vector3> {
public:
    static void Describe(TypeBuilder<UGUITweenScale>& type);

    UGUITweenScale() : RangeTween(engine::Vector3::One) {}

    engine::Vector3 GetValue() const { return GetTransform()->GetLocalScale(); }
    void SetValue(engine::Vector3 scale) { GetTransform()->SetLocalScale(scale); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// From one transform's pose to another's, both of which may be moving. For templates and native code.
class UGUITweenTransform : public UGUITweener {
public:
    static void Describe(TypeBuilder<UGUITweenTransform>& type);

    static UGUITweenTransform* Begin(engine::GameObject& go, float duration, engine::Transform* to) {
        return Begin(go, duration, nullptr, to);
    }
    static UGUITweenTransform* Begin(engine::GameObject& go, float duration, engine::Transform* from,
                                     engine::Transform* to);

    /// Without it, the pose that the object had at its very first step.
    Handle<engine::Transform> from;
    Handle<engine::Transform> to;
    /// Makes the object a child of `to` at the end.
    bool parentWhenFinished = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    struct Pose {
        explicit Pose(const engine::Transform& transform);

        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };

    std::optional<Pose> firstPose;
};

}  // namespace zorva::ui
