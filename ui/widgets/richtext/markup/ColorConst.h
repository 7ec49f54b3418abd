/*
 * Holds the named colours that the engine's own set lacks or calls otherwise, and the lookup from
 * a name to a colour, with or without a fallback.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace zorva::ui::richtext {

/// The colours that markup can name. Letter case counts.
struct ColorConst {
    // The same colour as "cyan", just as fuchsia equals "magenta" and lime equals "green".
    static constexpr engine::Color aqua = engine::Color::Cyan;
    static constexpr engine::Color brown = engine::Color32(165, 42, 42);
    // Brighter than navy, with 160 of blue against 128.
    static constexpr engine::Color darkblue = engine::Color32(0, 0, 160);
    static constexpr engine::Color fuchsia = engine::Color::Magenta;
    static constexpr engine::Color lightblue = engine::Color32(173, 216, 230);
    static constexpr engine::Color lime = engine::Color::Green;
    static constexpr engine::Color maroon = engine::Color32(128, 0, 0);
    static constexpr engine::Color navy = engine::Color32(0, 0, 128);
    static constexpr engine::Color olive = engine::Color32(128, 128, 0);
    static constexpr engine::Color orange = engine::Color32(255, 165, 0);
    static constexpr engine::Color purple = engine::Color32(128, 0, 128);
    static constexpr engine::Color silver = engine::Color32(192, 192, 192);
    static constexpr engine::Color teal = engine::Color32(0, 128, 128);

    static std::optional<engine::Color> Get(std::u16string_view name);
    // An unknown or empty name gives `fallback`, so a caller cannot tell it from a name that was
    // found.
    static engine::Color Get(std::u16string_view name, engine::Color fallback) { return Get(name).value_or(fallback); }
};

}  // namespace zorva::ui::richtext
