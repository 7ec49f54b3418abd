#pragma once

#include <functional>

#include "engine/anim/tween/Tween.h"
#include "engine/math/Vector4.h"

namespace zorva::engine {

/// Takes up to four numbers straight from where they are to an end value.
class ValueTween final : public Tween {
public:
    using Getter = std::function<Vector4()>;
    using Setter = std::function<void(Vector4)>;

    /// Neither function is called once `subject` is destroyed.
    ValueTween(const Object* subject, Getter get, Setter set, Vector4 end, float duration)
        : Tween(subject, duration), get(std::move(get)), set(std::move(set)), end(end) {}

    /// The numbers are degrees, and take the short way round unless the tween is relative.
    bool isAngles = false;

private:
    float Prepare() override;
    void Show(float factor, int loop) override;
    void Release() override { set = nullptr; }

    Getter get;
    Setter set;
    Vector4 start;
    Vector4 end;
};

}  // namespace zorva::engine
