#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace zorva::engine {

/// A 4 x 4 matrix that multiplies column vectors, stored column by column as shaders expect it. Starts as the identity.
struct Matrix4x4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4x4 Identity, Zero;

    constexpr float& operator()(int row, int column) { return columns[column][row]; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }
    const float* Data() const { return &columns[0].x; }

    /// These three throw for an index outside 0..3.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetRow(int index, Vector4 row);

    constexpr Vector4 operator*(Vector4 vector) const {
        return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
    }
    /// `other` first, then this.
    constexpr Matrix4x4 operator*(const Matrix4x4& other) const {
        return {
            {*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
    }
    constexpr Matrix4x4& operator*=(const Matrix4x4& other) { return *this = *this * other; }
    /// Approximate, column by column.
    constexpr bool operator==(const Matrix4x4& other) const = default;

    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For matrices without perspective.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + columns[3].XYZ(); }
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return columns[0].XYZ() * vector.x + columns[1].XYZ() * vector.y + columns[2].XYZ() * vector.z;
    }

    float Determinant() const;
    /// All zeros when there is no inverse.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    constexpr Vector3 GetPosition() const { return columns[3].XYZ(); }
    Quaternion GetRotation() const;
    /// The lengths of the axes; x is negative for a mirroring matrix.
    Vector3 GetLossyScale() const;

    /// Scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity, Vector3::One); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::Zero, rotation, Vector3::One); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::Zero, Quaternion::Identity, scale); }

    /// Projections from a view space that looks along -z to depths of -1..1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
};

inline constexpr Matrix4x4 Matrix4x4::Identity{};
inline constexpr Matrix4x4 Matrix4x4::Zero{{Vector4(), Vector4(), Vector4(), Vector4()}};

}  // namespace zorva::engine
