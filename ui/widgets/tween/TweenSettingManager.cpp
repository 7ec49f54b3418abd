/*
 * Exposes the settings of the engine's tweens to scripts as methods that can be chained. Describe
 * binds each setting to an instance of one of two templates: Set stores the arguments in members
 * of the tween, and Call passes them to one of its methods. Both give back the tween they received
 * and ignore the manager. DOLocalPath stands apart, as it starts from a transform and creates a
 * tween.
 */
#include "ui/widgets/tween/TweenSettingManager.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/math/AnimationCurve.h"

namespace zorva::ui {
namespace {

using engine::Tween;
using engine::TweenParams;
using Manager = TweenSettingManager;

/// Stores each argument in its member.
template <auto... members>
Tween& Set(Manager&, Tween& tween, std::remove_reference_t<decltype(tween.*members)>... values) {
    ((tween.*members = std::move(values)), ...);
    return tween;
}

// The parameter types are listed at each binding, after the method.
template <auto method, class... Parameters>
Tween& Call(Manager&, Tween& tween, Parameters... arguments) {
    (tween.*method)(arguments...);
    return tween;
}

/// Gives the new tween's id, which is absent.
Value DOLocalPath(Manager&, engine::Transform& target, std::vector<engine::Vector3> points, float duration,
                  engine::PathType type, engine::PathMode mode, int resolution) {
    // The points are this function's own copy and can be moved. The result is an id and not the
    // tween, so no setting can be chained onto it.
    return engine::Tweens::Path(target, {std::move(points), type, mode, resolution, engine::Space::Self}, duration)->id;
}

}  // namespace

const std::shared_ptr<TweenSettingManager>& TweenSettingManager::instance() {
    // Made at the first call and shared by later ones; being static, it makes the returned
    // reference valid until the program shuts down.
    static const auto manager = std::make_shared<TweenSettingManager>();
    return manager;
}

void TweenSettingManager::Describe(TypeBuilder<TweenSettingManager>& type) {
    // Values in braces stand in for trailing arguments that a script omits: SetAutoKill alone
    // stores true, and SetEase with just an ease adds DefaultOvershoot and 0. The bindings that
    // share the name SetEase or SetUpdate differ in their parameter types.
    type.Constructor<>()
        .StaticProperty("instance", &instance)
        .Method("OnComplete", &Set<&Tween::onComplete>)
        .Method("OnKill", &Set<&Tween::onKill>)
        .Method("OnPause", &Set<&Tween::onPause>)
        .Method("OnPlay", &Set<&Tween::onPlay>)
        .Method("OnRewind", &Set<&Tween::onRewind>)
        .Method("OnStart", &Set<&Tween::onStart>)
        .Method("OnStepComplete", &Set<&Tween::onStepComplete>)
        .Method("OnUpdate", &Set<&Tween::onUpdate>)
        .Method("OnWaypointChange", &Set<&Tween::onStepComplete>)  // Scripts know it as another name for that.
        .Method("SetAs", &Call<&Tween::SetAs, const TweenParams&>)
        .Method("SetAutoKill", &Set<&Tween::autoKill>, {true})
        .Method("SetDelay", &Set<&Tween::delay>)
        .Method("SetEase", &Call<&Tween::SetEase, engine::Ease, float, float>, {engine::DefaultOvershoot, 0})
        .Method("SetEase", &Call<&Tween::SetEaseFunction, Callback>)
        .Method("SetEase", &Call<&Tween::SetEaseCurve, std::shared_ptr<engine::AnimationCurve>>)
        .Method("SetId", &Set<&Tween::id>)
        .Method("SetLoops", &Set<&Tween::loops>)
        .Method("SetLoop", &Set<&Tween::loops, &Tween::loopType>)
        .Method("SetRecyclable", &Set<&Tween::isRecyclable>, {true})
        .Method("SetRelative", &Set<&Tween::isRelative>, {true})
        .Method("SetSpeedBased", &Set<&Tween::isSpeedBased>, {true})
        .Method("SetTarget", &Set<&Tween::target>)
        .Method("SetUpdate", &Set<&Tween::isIndependentUpdate>)
        .Method("SetUpdate", &Set<&Tween::updateType>)
        .Method("SetUpdate", &Set<&Tween::updateType, &Tween::isIndependentUpdate>)
        .Method("DOLocalPath", &DOLocalPath);
}

}  // namespace zorva::ui
