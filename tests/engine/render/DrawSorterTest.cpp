/*
 * Compares DrawSorter with a stable sort by order and then distance, on random draws from a fixed
 * seed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/render/DrawSorter.h"

namespace zorva::engine {
namespace {

TEST(DrawSorterTest, AgreesWithAStableSortOfSignedOrdersAndDistances) {
    constexpr int Orders[] = {-32758, -1, 0, 255, 256, 10000};
    // The two zeros compare equal, so their ranks must tie as well.
    constexpr float Distances[] = {-1e9f, -2.5f, -2.4999f, -0.0f, 0.0f, 1e-20f, 3};
    std::mt19937 random(1);
    std::vector<std::pair<int, float>> draws;
    DrawSorter sorter;
    // 500 draws from 42 combinations are sure to hold ties, which must keep the order they were
    // added in.
    for (int count = 0; count < 500; ++count) {
        const auto [order, distance] = draws.emplace_back(Orders[random() % 6], Distances[random() % 7]);
        sorter.Add({DrawSorter::Rank(order), 0, DrawSorter::Rank(distance)});
    }
    std::vector<uint32_t> expected(draws.size());
    std::iota(expected.begin(), expected.end(), 0u);
    std::ranges::stable_sort(expected, {}, [&](uint32_t place) { return draws[place]; });
    EXPECT_THAT(sorter.Sort(), ::testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace zorva::engine
