/*
 * Checks the map's geometry helpers with plain numbers and no scene: cells and world positions,
 * packed keys, segment crossing and clipping to a rectangle.
 */
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "tests/engine/support/UITest.h"
#include "world/map/GeomUtil.h"

namespace zorva {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(GeomUtilTest, APointBelongsToTheDiamondAroundItAndADiagonalToTheUpperCell) {
    // A cell is a diamond reaching 1 to each side and 0.5 up and down, and rows grow as world y
    // falls. (0.5, -0.25) lies exactly between cells (0, 0) and (1, 1) and goes to the upper one,
    // (0, 0).
    const std::pair<Vector2, Vector2> cases[] = {
        {{0, 0}, {0, 0}},        {{0.5f, -0.25f}, {0, 0}}, {{1.5f, -0.25f}, {2, 0}},   {{0.9f, -0.2f}, {1, 1}},
        {{1.2f, -0.4f}, {1, 1}}, {{-0.5f, 0.1f}, {0, 0}},  {{-0.9f, 0.45f}, {-1, -1}},
    };
    for (const auto& [point, cell] : cases) EXPECT_EQ(GeomUtil::WorldPosToCellPos(point.x, point.y, 1, 0.5f), cell);
    EXPECT_EQ(GeomUtil::CellPosToWorldPos(3, 5, 1, 0.5f), Vector2(3, 2.5f));
    // All four points lie on the x axis, so the triangle has no area and the answer is false.
    EXPECT_FALSE(GeomUtil::CheckPointInTriangle({}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(GeomUtil::rotationPosition({1, 2, 0}, 90), Vector3(0, 2, 1));
}

TEST(GeomUtilTest, KeysPackWithoutMaskingY) {
    // The key is x * 65536 + y: 3 * 65536 + 5 = 196613.
    EXPECT_EQ(GeomUtil::ConvertPointToKey(3, 5), 196613);
    // A negative y fills the upper half with ones and overwrites x, so (1, -1) becomes the key -1
    // and reads back as (-1, 65535).
    EXPECT_EQ(GeomUtil::ConvertKeyToPoint(GeomUtil::ConvertPointToKey(1, -1)), Vector2(-1, 65535));
    EXPECT_EQ(GeomUtil::ConvertKeyToPoint("12:40"), Vector2(12, 40));
    EXPECT_THROW(GeomUtil::ConvertKeyToPoint("12"), IndexError);
    EXPECT_THROW(GeomUtil::ConvertKeyToPoint("12:x"), FormatError);
}

TEST(GeomUtilTest, SegmentsIntersectWhenTheyTouchButNeverAlongOneLine) {
    EXPECT_TRUE(GeomUtil::IsIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}));
    EXPECT_FALSE(GeomUtil::IsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_FALSE(GeomUtil::IsIntersect({0, 0}, {1, 0}, {2, 0}, {2, 1}));
}

TEST(GeomUtilTest, ClippingKeepsAllThatLiesInTheRectangle) {
    struct Case {
        Vector2 start, end;
        std::vector<Vector2> inside;
    };
    // The result keeps the direction from start to end. A segment that only touches the corner (0,
    // 4) gives that point twice.
    const Case cases[] = {
        {{1, 1}, {2, 3}, {{1, 1}, {2, 3}}},  {{-2, 5}, {9, 6}, {}},
        {{6, 1}, {-2, 1}, {{4, 1}, {0, 1}}}, {{5, 5}, {-1, -1}, {{4, 4}, {0, 0}}},
        {{2, 4}, {2, -3}, {{2, 4}, {2, 0}}}, {{2, -3}, {2, 4}, {{2, 0}, {2, 4}}},
        {{-1, 3}, {1, 5}, {{0, 4}, {0, 4}}},
    };
    for (const Case& each : cases) {
        // value_or lets a missing result and an empty list both count as nothing inside.
        const auto clipped = GeomUtil::GetCrossRectangleLinePoint({0, 4}, {4, 4}, {4, 0}, {0, 0}, each.start, each.end);
        EXPECT_EQ(clipped.value_or(std::vector<Vector2>()), each.inside);
    }
}

}  // namespace
}  // namespace zorva
