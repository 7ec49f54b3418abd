#pragma once

#include "engine/anim/tween/PathTween.h"
#include "engine/math/Color.h"

namespace zorva::engine {

class RectTransform;
class Sequence;

/// Makes tweens, which play by themselves from the next pass on, and finds them again. Durations are in seconds.
class Tweens {
public:
    static void Describe(TypeBuilder<Tweens>& type);

    static TweenPtr Move(Transform& transform, Vector3 end, float duration);
    static TweenPtr LocalMove(Transform& transform, Vector3 end, float duration);
    /// These leave the other two coordinates alone. Axis 0 is x.
    static TweenPtr MoveAxis(Transform& transform, int axis, float end, float duration);
    static TweenPtr LocalMoveAxis(Transform& transform, int axis, float end, float duration);
    /// To Euler angles.
    static TweenPtr Rotate(Transform& transform, Vector3 end, float duration);
    static TweenPtr LocalRotate(Transform& transform, Vector3 end, float duration);
    static TweenPtr Scale(Transform& transform, Vector3 end, float duration);
    static TweenPtr Path(Transform& transform, PathTween::Route route, float duration);

    static TweenPtr AnchoredMove(RectTransform& rect, Vector2 end, float duration);
    static TweenPtr SizeDelta(RectTransform& rect, Vector2 end, float duration);

    /// The colour of a graphic, a canvas renderer, a sprite renderer, a material or a light; throws for anything else.
    static TweenPtr Tint(EngineObject& object, Color end, float duration);
    /// The alpha of one of those, or of a canvas group.
    static TweenPtr Fade(EngineObject& object, float end, float duration);

    /// A number that belongs to no object: `onValue` gets each of its values.
    static TweenPtr Number(float from, float to, float duration, Callback onValue);
    static TweenPtr DelayedCall(float seconds, Callback callback);
    static std::shared_ptr<Sequence> NewSequence();

    /// Kills the tweens with that id or target, and tells how many there were.
    static int Kill(const Value& idOrTarget, bool complete = false);
    static bool IsTweening(const Value& idOrTarget);
    /// But for those that components own.
    static void KillAll();
};

/// The tweens' part of RegisterEngineTypes.
void RegisterTweenTypes();

}  // namespace zorva::engine
