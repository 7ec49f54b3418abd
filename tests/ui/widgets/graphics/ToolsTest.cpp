/*
 * Checks the object pools and the script-facing UI helpers: the order in which pools hand things
 * back, that warm pools allocate nothing, and how children are added, switched and destroyed. The
 * pools behind NodePools and PoolData are static, so their contents outlast a single call.
 */
#include <set>

#include "platform/PlatformManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/Pools.h"
#include "ui/widgets/UGUITools.h"

namespace zorva::ui {

namespace {

using ::testing::ElementsAre;
using ToolsTest = testing::WidgetTest;

TEST_F(ToolsTest, PoolsReuseInTheirOrder) {
    ObjectPool<int> pool;
    int& lent = pool.Get();
    pool.Release(lent);
    // The second release is refused with an error. Were it stacked, the two Get calls below would
    // lend the same object twice.
    pool.Release(lent);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Internal error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(&pool.Get(), &lent);
    EXPECT_NE(&pool.Get(), &lent);

    NodePools<int>::Reset(0);
    for (const int number : {1, 2, 3}) {
        NodePools<int>::Free(std::make_unique<int>(number));
        PoolData<int>::Free(std::make_unique<int>(number));
    }
    // This pool returns the last object freed, while NodePools hands them out in the order they
    // came, so freeing each one again repeats 1, 2, 3.
    EXPECT_EQ(*PoolData<int>::Get(), 3);
    for (const int number : {1, 2, 3, 1, 2, 3}) {
        auto node = NodePools<int>::Get();
        EXPECT_EQ(*node, number);
        NodePools<int>::Free(std::move(node));
    }
    NodePools<int>::SetNoPool();
    NodePools<int>::Free(std::make_unique<int>(4));
    // With pooling off the freed 4 is not kept, and Get makes a new zero.
    EXPECT_EQ(*NodePools<int>::Get(), 0);
}

TEST_F(ToolsTest, WarmPoolsAllocateNothingAndHandOutEmptyThings) {
    const auto use = [] {
        const PooledList<int> list;
        const auto text = Pool::GetSB();
        EXPECT_TRUE(list->empty() && text->empty());
        // Leaves both full when they go back, so the emptiness check in the next round proves they
        // were cleared.
        list->resize(100);
        text->resize(100);
        NodePools<float>::Free(NodePools<float>::Get());
    };
    // These rounds fill the pools and grow the buffers before counting starts.
    for (int i = 0; i < 20; ++i) use();
    const testing::AllocationCounter counter;
    for (int i = 0; i < 1000; ++i) use();
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(ToolsTest, ScriptsBuildSwitchAndClearTrees) {
    PlatformManager::instance().InitPlatformInfo();
    PlatformManager::instance().Init();
    ShowJson(R"({"name": "Root", "layer": "UI", "children": [{"name": "Model", "active": false, "layer": 2,
        "components": [{"type": "Engine.Transform", "localScale": [2, 2, 2]}], "children": [{"name": "Part", "active": false}]}]})");
    RunLua(R"(
        local model = root.transform:Find("Model").gameObject
        note(UGUITools.AddChild(root).layer, UGUITools.AddChild(root, false, 40).layer, UGUITools.AddChild(root, model, 7).layer)
        local copy = UGUITools.AddChild(root.transform, model)
        note(copy.layer, UGUITools.GetActive(copy), copy.transform.localScale.x, UGUITools.GetActive(nil))
        local image = UGUITools.AddChild(root, Engine.Image)
        note(image.name, UGUITools.GetActive(image), UGUITools.GetFuncName(image, "Run"), UGUITools.GetFuncName(nil, "Run"))
        UGUITools.SetActive(model, true)
        note(model.transform:GetChild(0).gameObject.activeSelf)
        UGUITools.DestroyChildren(root.transform)
        UGUITools.clipboard = "汉字"
        note(root.transform.childCount, UGUITools.clipboard))");
    // A child takes its parent's layer, 5 for UI; 40 is no valid layer and gives 0. The copy keeps
    // layer 2 but is active and back at scale 1, and activating the model activates its child.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("5 0 7", "2 true 1 false", "Image true Engine.Image/Run <null>", "true", "0 汉字"));
}

TEST_F(ToolsTest, RandomRangeIncludesBothEnds) {
    // The second range ends at INT32_MAX, where adding one to the upper end would overflow. In 100
    // draws the chance of missing a given value is (2/3)^100, which is negligible.
    for (const int low : {1, INT32_MAX - 2, INT32_MIN}) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(UGUITools::RandomRange(low, low + 2));
        EXPECT_THAT(seen, ElementsAre(low, low + 1, low + 2));
    }
}

}  // namespace

}  // namespace zorva::ui
