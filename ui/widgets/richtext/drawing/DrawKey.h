#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Rect.h"

namespace zorva::ui::richtext {

/// Alpha blinks, Offset swings, Outline is the lines that reveal themselves, and ISprite the pictures that load late.
enum class DrawType { Default, Alpha, Offset, Outline, OffsetAndAlpha, Cartoon, ISprite };

/// What tells the draw objects of one label apart.
struct DrawKey {
    DrawType type = DrawType::Default;
    /// Identifies the texture, cartoon or picture.
    int64_t source = 0;
    bool isBlink = false;
    engine::Rect offsetRect = {};
    bool isDynUnderline = false;
    bool isDynStrickout = false;

    bool operator==(const DrawKey&) const = default;
};

}  // namespace zorva::ui::richtext

template <>
struct std::hash<zorva::ui::richtext::DrawKey> {
    size_t operator()(const zorva::ui::richtext::DrawKey& key) const {
        const std::hash<float> ofFloat;
        const size_t swing = ofFloat(key.offsetRect.width) * 31 + ofFloat(key.offsetRect.height);
        return (swing + static_cast<size_t>(key.source)) * 31 + static_cast<size_t>(key.type);
    }
};
