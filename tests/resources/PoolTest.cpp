/*
 * Checks that a pool gives objects back in the order they were returned, stops at 101, and keeps
 * pools of different names apart.
 */
#include "resources/pools/PoolManager.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva {
namespace {

struct Counted : PoolData {
    void Init() override { ++inits; }
    void Destory() override { ++returns; }

    int inits = 0;
    int returns = 0;
};

using Pools = testing::EngineTest;

TEST_F(Pools, HandOutTheOldestFirstAndHold101) {
    PoolManager& pools = PoolManager::instance();
    std::vector<std::shared_ptr<Counted>> objects(102);
    for (auto& object : objects) object = pools.GetData<Counted>();
    pools.Add(objects[0]);
    // The first object comes back twice: both returns reach Destory(), yet it takes one place. So
    // objects 0 to 100 fill the 101 places, and object 101 is turned away and marked removed.
    for (const auto& object : objects) pools.Add(object);
    EXPECT_EQ(objects[0]->returns, 2);
    EXPECT_TRUE(objects[101]->isRemove());

    EXPECT_NE(pools.GetData<Counted>(""), objects[0]) << "an empty name is a pool of its own";
    for (int index = 0; index < 101; ++index) ASSERT_EQ(pools.GetData<Counted>(), objects[index]);
    EXPECT_EQ(objects[0]->inits, 2);
    pools.Add(objects[101]);
    EXPECT_EQ(pools.GetData<Counted>()->returns, 0) << "a removed object stays out";

    pools.Add(std::make_shared<PoolData>(), "mixed");
    EXPECT_EQ(pools.GetData<Counted>("mixed"), nullptr);
}

}  // namespace
}  // namespace zorva
