/*
 * Holds two floats with componentwise arithmetic usable at compile time, and leaves the square
 * root, hashing and text to the source file. The operators build new vectors, while `Normalize`
 * overwrites the one it is called on.
 */
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

namespace zorva {

/// FixVector2's counterpart in single precision. It has no place in battle logic.
struct NormalVector2 {
    float x = 0;
    float y = 0;

    static const NormalVector2 Zero;

    constexpr NormalVector2() = default;
    constexpr NormalVector2(float newX, float newY) : x(newX), y(newY) {}
    // Lets `{a, b}` compile for two int variables, which the float constructor would refuse as a
    // narrowing conversion.
    constexpr NormalVector2(std::same_as<int> auto newX, std::same_as<int> auto newY)
        : x(static_cast<float>(newX)), y(static_cast<float>(newY)) {}

    /// Every index but 0 means `y`.
    constexpr float& operator[](int index) { return index == 0 ? x : y; }
    constexpr float operator[](int index) const { return index == 0 ? x : y; }

    friend constexpr NormalVector2 operator+(NormalVector2 a, NormalVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr NormalVector2 operator-(NormalVector2 a, NormalVector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Takes the int from both components: (5, 7) - 2 gives (3, 5).
    friend constexpr NormalVector2 operator-(NormalVector2 a, std::same_as<int> auto b) {
        return a - NormalVector2(b, b);
    }
    friend constexpr NormalVector2 operator*(NormalVector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr NormalVector2 operator*(float d, NormalVector2 a) { return a * d; }
    friend constexpr NormalVector2 operator/(NormalVector2 a, float d) { return {a.x / d, a.y / d}; }
    // Compares exactly, with no tolerance. 0 and -0 are equal, and a vector holding a NaN differs
    // even from itself.
    friend constexpr bool operator==(NormalVector2, NormalVector2) = default;

    static constexpr float SqrMagnitude(NormalVector2 a) { return a.x * a.x + a.y * a.y; }
    static float Magnitude(NormalVector2 a);
    static float Distance(NormalVector2 a, NormalVector2 b) { return Magnitude(a - b); }

    /// A vector shorter than 0.0001 is left alone.
    void Normalize() { *this = GetNormalized(); }
    NormalVector2 GetNormalized() const;

    bool Equals(const std::any& obj) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

// Defined outside the struct because the type is still incomplete inside its own body.
inline constexpr NormalVector2 NormalVector2::Zero{};

}  // namespace zorva
