#include "engine/math/Random.h"

#include <mutex>
#include <random>

namespace zorva::engine::random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are not used.
struct Source {
    std::mutex mutex;
    std::mt19937 generator{std::random_device()()};
};

Source& TheSource() {
    static Source source;
    return source;
}

uint32_t NextBits() {
    const std::lock_guard lock(TheSource().mutex);
    return static_cast<uint32_t>(TheSource().generator());
}

float Signed() {
    return Range(-1.0f, 1.0f);
}

}  // namespace

void Seed(int32_t seed) {
    const std::lock_guard lock(TheSource().mutex);
    TheSource().generator.seed(static_cast<uint32_t>(seed));
}

float Value() {
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

float Range(float min, float max) {
    return math::LerpUnclamped(min, max, Value());
}

int32_t Range(int32_t min, int32_t max) {
    const int64_t span = int64_t{max} - min;
    const auto steps = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * NextBits() >> 32);
    return static_cast<int32_t>(span < 0 ? min - steps : min + steps);
}

Vector2 InsideUnitCircle() {
    while (true) {
        const Vector2 point{Signed(), Signed()};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

Vector3 OnUnitSphere() {
    const float height = Signed();
    const float angle = Signed() * math::Pi;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace zorva::engine::random
