#pragma once

#include <memory>

#include "base/Object.h"

namespace zorva::ui {

/// The scripts' way to set up the engine's value tweens: each operation takes a tween, applies one setting and gives
/// the tween back. It has no state, and native code sets the tween's members itself.
class TweenSettingManager : public Object {
public:
    static void Describe(TypeBuilder<TweenSettingManager>& type);

    static const std::shared_ptr<TweenSettingManager>& instance();
};

}  // namespace zorva::ui
