#pragma once

#include "fixmath/FixQuaternion.h"
#include "fixmath/FixVector4.h"

namespace zorva {

/// A transformation in fixed point. Fields are named by row, then column. Points are columns, so the translation is
/// the last column.
struct FixMatrix4x4 {
    Fix64 m00, m01, m02, m03;
    Fix64 m10, m11, m12, m13;
    Fix64 m20, m21, m22, m23;
    Fix64 m30, m31, m32, m33;

    static const FixMatrix4x4 zero, identity;

    /// Counts column by column. Throws outside 0 to 15.
    Fix64& operator[](int index);
    Fix64 operator[](int index) const;
    /// The element `row + 4 * column`; only that sum is checked.
    Fix64& operator()(int row, int column);
    Fix64 operator()(int row, int column) const;

    FixVector4 GetColumn(int i) const;
    FixVector4 GetRow(int i) const;
    /// These write one element at a time, so a bad `i` may throw after some are written.
    void SetColumn(int i, FixVector4 v);
    void SetRow(int i, FixVector4 v);

    friend constexpr bool operator==(const FixMatrix4x4&, const FixMatrix4x4&) = default;
    friend FixVector4 operator*(const FixMatrix4x4& lhs, FixVector4 v);
    friend FixMatrix4x4 operator*(const FixMatrix4x4& lhs, const FixMatrix4x4& rhs);

    /// With the perspective division.
    FixVector3 MultiplyPoint(FixVector3 v) const;
    /// Ignores the last row.
    FixVector3 MultiplyPoint3x4(FixVector3 v) const;
    /// Ignores the translation too.
    FixVector3 MultiplyVector(FixVector3 v) const;

    bool isIdentity() const { return *this == identity; }
    Fix64 determinant() const;
    /// Exchanges no rows: a zero pivot throws, even where an inverse exists.
    FixMatrix4x4 inverse() const;
    FixMatrix4x4 transpose() const;
    static Fix64 Determinant(const FixMatrix4x4& m) { return m.determinant(); }
    static FixMatrix4x4 Inverse(const FixMatrix4x4& m) { return m.inverse(); }
    static FixMatrix4x4 Transpose(const FixMatrix4x4& m) { return m.transpose(); }

    static constexpr FixMatrix4x4 Scale(FixVector3 v) {
        return {.m00 = v.x, .m11 = v.y, .m22 = v.z, .m33 = Fix64::One};
    }
    static FixMatrix4x4 Translate(FixVector3 v);
    static FixMatrix4x4 TRS(FixVector3 pos, FixQuaternion q, FixVector3 s);
    void SetTRS(FixVector3 pos, FixQuaternion q, FixVector3 s) { *this = TRS(pos, q, s); }
    static FixMatrix4x4 Ortho(Fix64 left, Fix64 right, Fix64 bottom, Fix64 top, Fix64 zNear, Fix64 zFar);
    /// `fov` is vertical, in degrees.
    static FixMatrix4x4 Perspective(Fix64 fov, Fix64 aspect, Fix64 zNear, Fix64 zFar);
    /// Not available: always throws.
    static FixMatrix4x4 LookAt(FixVector3 from, FixVector3 to, FixVector3 up);

    /// Throws unless `other` holds a FixMatrix4x4.
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    /// A line for each row, with tabs between the numbers. The format has no effect.
    std::string ToString(std::string_view format = {}) const;
};

inline constexpr FixMatrix4x4 FixMatrix4x4::zero{};
inline constexpr FixMatrix4x4 FixMatrix4x4::identity = Scale(FixVector3::One);

}  // namespace zorva
