/*
 * Keeps the one table that pairs keys with their names, and serves it whole through `NamedKeys` or
 * one entry at a time through `KeyByName`. The table is a compile-time constant, so the span and
 * the names in it stay valid for the life of the program.
 */
#include "engine/input/KeyCode.h"

namespace zorva::engine {
namespace {

using enum KeyCode;

// clang-format off
constexpr NamedKey Keys[] = {
    {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape},
    {"Space", Space}, {"Alpha0", Alpha0}, {"Alpha1", Alpha1}, {"Alpha2", Alpha2}, {"Alpha3", Alpha3},
    {"Alpha4", Alpha4}, {"Alpha5", Alpha5}, {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8},
    {"Alpha9", Alpha9}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}, {"H", H}, {"I", I},
    {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P}, {"Q", Q}, {"R", R}, {"S", S}, {"T", T},
    {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}, {"Delete", Delete}, {"UpArrow", UpArrow},
    {"DownArrow", DownArrow}, {"RightArrow", RightArrow}, {"LeftArrow", LeftArrow}, {"Home", Home}, {"End", End},
    {"PageUp", PageUp}, {"PageDown", PageDown}, {"LeftShift", LeftShift}, {"RightShift", RightShift},
    {"LeftControl", LeftControl}, {"RightControl", RightControl}, {"LeftAlt", LeftAlt}, {"RightAlt", RightAlt},
};
// clang-format on

}  // namespace

std::span<const NamedKey> NamedKeys() {
    return Keys;
}

// A linear search that matches case exactly: "Alpha1" is found, "alpha1" gives nullopt. "None" is
// an entry too, so it gives `KeyCode::None` and not nullopt.
std::optional<KeyCode> KeyByName(std::string_view name) {
    for (const NamedKey& entry : Keys) {
        if (entry.name == name) return entry.key;
    }
    return std::nullopt;
}

}  // namespace zorva::engine
