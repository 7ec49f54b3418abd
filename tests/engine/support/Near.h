#pragma once

#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace zorva::testing {

/// For EXPECT_TRUE: compares two points and prints both when they differ.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace zorva::testing
