#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zorva::engine {

/// The keys that the engine tells apart. A key that types a character has that character's lower-case code.
/// `Escape` is also the phone's back key.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow, DownArrow, RightArrow, LeftArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

constexpr int KeyCodeCount = static_cast<int>(KeyCode::RightAlt) + 1;

/// A key and the name that input files and scripts use for it.
struct NamedKey {
    std::string_view name;
    KeyCode key;
};

/// Every key under the name of its enumerator.
std::span<const NamedKey> NamedKeys();
std::optional<KeyCode> KeyByName(std::string_view name);

}  // namespace zorva::engine
