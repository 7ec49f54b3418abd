#include "engine/math/Matrix4x4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "base/Errors.h"

namespace zorva::engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}
Matrix4x4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4x4>(matrix);
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int index) const {
    return At(columns, index);
}

Vector4 Matrix4x4::GetRow(int index) const {
    return Transpose().GetColumn(index);
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckIndex(index, 4);
    for (int column = 0; column < 4; ++column) columns[column][index] = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    return projected.w != 0 ? projected.XYZ() / projected.w : Vector3::Zero;
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    return std::isnormal(Determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : Zero;
}

Matrix4x4 Matrix4x4::Transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Quaternion Matrix4x4::GetRotation() const {
    return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ());
}

Vector3 Matrix4x4::GetLossyScale() const {
    return {columns[0].XYZ().Magnitude() * math::Sign(Determinant()), columns[1].XYZ().Magnitude(),
            columns[2].XYZ().Magnitude()};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector4 right(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0);
    const Vector4 up(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0);
    const Vector4 forward(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0);
    return {{right * scale.x, up * scale.y, forward * scale.z, Vector4(position, 1)}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    const float top = nearPlane * std::tan(verticalDegrees * math::Deg2Rad / 2);
    return FromGlm(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, nearPlane, farPlane));
}

}  // namespace zorva::engine
