#pragma once

#include "base/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/Font.h"

namespace zorva::ui::richtext {

/// Where a line lies across the label. Null leaves it to the label's alignment.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    Null
};

/// Where an element lies in the height of its line. Default leaves it to the label.
enum class LineAlignment { Top, Center, Bottom, Default };

enum class EffectType { Null = 0, Shadow = 1, Outline = 2, GradientShadow = 4, GradientOutLine = 5 };

/// In units per second: how fast a dynamic underline or strike line reveals itself.
inline constexpr int s_dyn_default_speed = 320;

/// What is done to the quads of a text and of its lines.
struct TextEffect {
    EffectType effectType = EffectType::Null;
    engine::Color effectColor = engine::Color::Black;
    engine::Vector2 effectDistance;
    bool isGradient = false;
    engine::Color topColor = engine::Color::White;
    engine::Color bottomColor = engine::Color::White;
    /// The size that best fit chose over the largest. Outlines scale by it.
    float currentResizeTextSizeRate = 1;

    bool operator==(const TextEffect&) const = default;
};

/// One complete style. The label gives the parser the one to start with, and the markup changes a copy.
struct Config {
    Anchor anchor = Anchor::Null;
    Handle<engine::Font> font;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    int fontSize = 0;
    /// Also tints pictures.
    engine::Color fontColor = engine::Color::White;
    bool isUnderline = false;
    bool isStrickout = false;
    bool isBlink = false;
    /// These two lines reveal themselves from the left, at `dyncSpeed`.
    bool isDyncUnderline = false;
    bool isDyncStrickout = false;
    int dyncSpeed = 0;
    /// Swings about its place, within `offsetRect`.
    bool isOffset = false;
    engine::Rect offsetRect;
    TextEffect effect;
    LineAlignment lineAlignment = LineAlignment::Default;
    /// Where continuation lines start.
    int nextLineX = 0;
    bool bestFit = false;
    engine::HorizontalWrapMode hMode = engine::HorizontalWrapMode::Wrap;
    engine::VerticalWrapMode vMode = engine::VerticalWrapMode::Truncate;

    bool operator==(const Config&) const = default;

    /// Equal but for the settings of an effect or a swing that neither has.
    bool isSame(Config other) const {
        if (effect.effectType == EffectType::Null && other.effect.effectType == EffectType::Null) {
            other.effect.effectColor = effect.effectColor;
            other.effect.effectDistance = effect.effectDistance;
        }
        if (!isOffset && !other.isOffset) other.offsetRect = offsetRect;
        return *this == other;
    }
};

}  // namespace zorva::ui::richtext
