#pragma once

#include "engine/math/Vector2.h"

namespace zorva::ui {

/// The screen that the UI is laid out for.
inline constexpr engine::Vector2 DesignScreenSize{1334, 750};

}  // namespace zorva::ui
