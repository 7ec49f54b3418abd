/*
 * Builds, combines, inverts and applies 4x4 fixed-point transforms. Indexed access goes through
 * one lookup that turns a row and a column into a member, and the row and column accessors sit on
 * top of it. Products, inversion and transposition then work on whole rows or columns. Vectors
 * multiply from the right, so in a product the right-hand matrix acts first. Steps round, so
 * regrouping an expression can change the last bits of a result.
 */
#include "fixmath/FixMatrix4x4.h"

#include "fixmath/FixMath.h"
#include "fixmath/ValueSupport.h"

namespace zorva {
namespace {

constexpr int Size = 4;

using Element = Fix64 FixMatrix4x4::*;

// Gives a member pointer, so the const and the mutable operators share one table. The 64-bit
// parameters keep `column * Size` from overflowing for any `int`. Row 6 of column 0 gives index 6,
// which is m21; this is how the one-index operators reach all 16 elements.
Element ElementAt(std::int64_t row, std::int64_t column) {
    using M = FixMatrix4x4;
    static constexpr Element byColumn[] = {&M::m00, &M::m10, &M::m20, &M::m30, &M::m01, &M::m11, &M::m21, &M::m31,
                                           &M::m02, &M::m12, &M::m22, &M::m32, &M::m03, &M::m13, &M::m23, &M::m33};
    const std::int64_t index = row + column * Size;
    if (index < 0 || index >= Size * Size) throw IndexError("Invalid matrixd index!");
    return byColumn[index];
}

FixVector4 AsPoint(FixVector3 v) {
    return {v.x, v.y, v.z, Fix64::One};
}

}  // namespace

Fix64& FixMatrix4x4::operator[](int index) {
    return this->*ElementAt(index, 0);
}

Fix64 FixMatrix4x4::operator[](int index) const {
    return this->*ElementAt(index, 0);
}

Fix64& FixMatrix4x4::operator()(int row, int column) {
    return this->*ElementAt(row, column);
}

Fix64 FixMatrix4x4::operator()(int row, int column) const {
    return this->*ElementAt(row, column);
}

FixVector4 FixMatrix4x4::GetColumn(int i) const {
    // The element lookup would reject a bad column too; checking here gives the message that names
    // the column.
    if (i < 0 || i >= Size) throw IndexError("Invalid column index!");
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

FixVector4 FixMatrix4x4::GetRow(int i) const {
    if (i < 0 || i >= Size) throw IndexError("Invalid row index!");
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void FixMatrix4x4::SetColumn(int i, FixVector4 v) {
    for (int row = 0; row < Size; ++row) (*this)(row, i) = v[row];
}

void FixMatrix4x4::SetRow(int i, FixVector4 v) {
    // With `i` = 4 the indices 4, 8 and 12 write m01, m02 and m03 before 16 throws.
    for (int column = 0; column < Size; ++column) (*this)(i, column) = v[column];
}

FixVector4 operator*(const FixMatrix4x4& lhs, FixVector4 v) {
    FixVector4 product;
    for (int row = 0; row < Size; ++row) product[row] = FixVector4::Dot(lhs.GetRow(row), v);
    return product;
}

FixMatrix4x4 operator*(const FixMatrix4x4& lhs, const FixMatrix4x4& rhs) {
    FixMatrix4x4 product;
    // Each column of the product is the left matrix applied to that column of the right one.
    for (int column = 0; column < Size; ++column) product.SetColumn(column, lhs * rhs.GetColumn(column));
    return product;
}

FixVector3 FixMatrix4x4::MultiplyPoint(FixVector3 v) const {
    const FixVector4 projected = *this * AsPoint(v);
    // Narrowing to three components drops w. A point that projects to w = 0 throws in the
    // division.
    return projected * (1 / projected.w);
}

FixVector3 FixMatrix4x4::MultiplyPoint3x4(FixVector3 v) const {
    // The w of one adds in the last column.
    return *this * AsPoint(v);
}

FixVector3 FixMatrix4x4::MultiplyVector(FixVector3 v) const {
    // Widening sets w to zero, which cancels the last column.
    return *this * FixVector4(v);
}

// With a last row of 0, 0, 0, 1 just the six terms with m33 count: `Scale({2, 3, 4})` gives 24.
Fix64 FixMatrix4x4::determinant() const {
    // Every step rounds and saturates, so the order of factors and of terms is part of the result.
    // clang-format off
    return m03 * m12 * m21 * m30 - m02 * m13 * m21 * m30 - m03 * m11 * m22 * m30 + m01 * m13 * m22 * m30 +
           m02 * m11 * m23 * m30 - m01 * m12 * m23 * m30 - m03 * m12 * m20 * m31 + m02 * m13 * m20 * m31 +
           m03 * m10 * m22 * m31 - m00 * m13 * m22 * m31 - m02 * m10 * m23 * m31 + m00 * m12 * m23 * m31 +
           m03 * m11 * m20 * m32 - m01 * m13 * m20 * m32 - m03 * m10 * m21 * m32 + m00 * m13 * m21 * m32 +
           m01 * m10 * m23 * m32 - m00 * m11 * m23 * m32 - m02 * m11 * m20 * m33 + m01 * m12 * m20 * m33 +
           m02 * m10 * m21 * m33 - m00 * m12 * m21 * m33 - m01 * m10 * m22 * m33 + m00 * m11 * m22 * m33;
    // clang-format on
}

FixMatrix4x4 FixMatrix4x4::inverse() const {
    // Gauss-Jordan: the row operations that turn this matrix into the identity turn the identity into the inverse.
    FixMatrix4x4 reduced = *this;
    FixMatrix4x4 result = identity;
    for (int pivotRow = 0; pivotRow < Size; ++pivotRow) {
        // A copy, taken before either half changes: clearing this column in `reduced` would
        // otherwise wipe the multipliers that `result` still needs.
        const FixVector4 pivotColumn = reduced.GetColumn(pivotRow);
        for (FixMatrix4x4* half : {&reduced, &result}) {
            // Scales the pivot to one. With a pivot of 4, the row 4 0 0 8 becomes 1 0 0 2, and a
            // row holding 3 in the pivot column then loses three times that.
            const FixVector4 unitRow = half->GetRow(pivotRow) / pivotColumn[pivotRow];
            for (int row = 0; row < Size; ++row) {
                half->SetRow(row, row == pivotRow ? unitRow : half->GetRow(row) - pivotColumn[row] * unitRow);
            }
        }
    }
    return result;
}

FixMatrix4x4 FixMatrix4x4::transpose() const {
    FixMatrix4x4 result;
    for (int i = 0; i < Size; ++i) result.SetRow(i, GetColumn(i));
    return result;
}

FixMatrix4x4 FixMatrix4x4::Translate(FixVector3 v) {
    FixMatrix4x4 m = identity;
    m.SetColumn(3, AsPoint(v));
    return m;
}

FixMatrix4x4 FixMatrix4x4::TRS(FixVector3 pos, FixQuaternion q, FixVector3 s) {
    FixMatrix4x4 m = FixQuaternion::QuaternionToMatrix(q);
    // Scaling the columns applies the scale before the rotation. Without rotation, scale (2, 3, 4)
    // and position (5, 6, 7) take the point (1, 1, 1) to (7, 9, 11).
    for (int axis = 0; axis < 3; ++axis) m.SetColumn(axis, m.GetColumn(axis) * s[axis]);
    m.SetColumn(3, AsPoint(pos));
    return m;
}

// Maps the box to -1 to 1 on each axis, looking along negative z. Left 0 and right 8 give a factor
// of 0.25 and an offset of -1, so x = 8 lands on 1. Two equal bounds throw in the division.
FixMatrix4x4 FixMatrix4x4::Ortho(Fix64 left, Fix64 right, Fix64 bottom, Fix64 top, Fix64 zNear, Fix64 zFar) {
    const Fix64 width = right - left;
    const Fix64 height = top - bottom;
    const Fix64 depth = zFar - zNear;
    FixMatrix4x4 m = Scale({2 / width, 2 / height, -2 / depth});
    m.SetColumn(3, AsPoint({-(right + left) / width, -(top + bottom) / height, -(zFar + zNear) / depth}));
    return m;
}

FixMatrix4x4 FixMatrix4x4::Perspective(Fix64 fov, Fix64 aspect, Fix64 zNear, Fix64 zFar) {
    const Fix64 halfAngle = fov / 2 * (FixMath::PI / 180);
    const Fix64 cotangent = Fix64::Cos(halfAngle) / Fix64::Sin(halfAngle);
    // Negative when the far plane lies beyond the near one. Planes at 1 and 3 give m22 = -2 and
    // m23 = -3. The -1 in m32 makes w equal to -z, so after the division z = -1 lands on -1 and z
    // = -3 on 1.
    const Fix64 depth = zNear - zFar;
    return {.m00 = cotangent / aspect,
            .m11 = cotangent,
            .m22 = (zFar + zNear) / depth,
            .m23 = 2 * zNear * zFar / depth,
            .m32 = -Fix64::One};
}

FixMatrix4x4 FixMatrix4x4::LookAt(FixVector3, FixVector3, FixVector3) {
    throw IndexError("Not Available!");
}

bool FixMatrix4x4::Equals(const std::any& other) const {
    return *this == Unbox<FixMatrix4x4>(other);
}

std::int32_t FixMatrix4x4::GetHashCode() const {
    return MixHashes(GetColumn(0), GetColumn(1), GetColumn(2), GetColumn(3));
}

std::string FixMatrix4x4::ToString(std::string_view) const {
    std::string text;
    for (int i = 0; i < Size; ++i) {
        const auto [x, y, z, w] = GetRow(i);
        // Written before each row but the first, so the text has no trailing newline.
        if (i > 0) text += '\n';
        text += fmt::format("{}\t{}\t{}\t{}", x.ToString(), y.ToString(), z.ToString(), w.ToString());
    }
    return text;
}

}  // namespace zorva
