#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace zorva::engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Vector3::SignedAngle(Vector3(from), Vector3(to), Vector3::Forward);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

}  // namespace zorva::engine
