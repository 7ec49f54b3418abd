/*
 * Pins down what callers rely on in Value, Handle and OrderedMap. Values are checked as table
 * keys, in conversions and as holders of shared or merely borrowed objects. The map is run against
 * a plain vector that serves as its model, then tested for allocations after a reserve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "base/Value.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

struct Thing : Object {
    using Object::Retire;
};

TEST(ValueTest, KindsStayDistinctAsKeys) {
    Table table;
    for (const Value& key : List{1, int64_t{1}, 1.0f, 1.0, true, "1", "", nullptr}) table.Add(key, key.ToString());
    // The double and the bool must find their own entries although the table also holds 1 as an
    // int, an int64 and a float.
    EXPECT_EQ(table.Get(1.0), Value("1"));
    EXPECT_EQ(table.Get(true), Value("True"));
    EXPECT_TRUE(table.Get(2).IsAbsent());
    EXPECT_THROW(Value(1.0).AsInt32(), CastError);
}

TEST(ValueTest, GeneralConversionRoundsTiesToEvenAndChecksTheRange) {
    // 2.5 goes down to 2 and -3.5 goes to -4, the even neighbour each time.
    EXPECT_EQ(Value(2.5).ToInt32(), 2);
    EXPECT_EQ(Value(-3.5f).ToInt64(), -4);
    EXPECT_EQ(Value(" 12 ").ToInt32(), 12);
    EXPECT_THROW(Value(int64_t{1} << 31).ToInt32(), OverflowError);
    // 2^63 is exact as a double and one more than the largest int64.
    EXPECT_THROW(Value(0x1p63).ToInt64(), OverflowError);
    EXPECT_THROW(Value(MakeList()).ToDouble(), CastError);
}

TEST(ValueTest, KeepsSharedObjectsAliveAndOthersByHandle) {
    const Value shared = std::make_shared<Thing>();
    auto owned = std::make_unique<Thing>();
    const Value borrowed = owned.get();
    // The key is stored while its object lives and looked up after its death, so hash and equality
    // must not depend on the object.
    const Table byObject{{borrowed, 1}};
    owned.reset();

    EXPECT_TRUE(shared.As<Thing>());
    EXPECT_EQ(shared, Value(shared.AsObject()));
    EXPECT_FALSE(borrowed.AsObject());
    EXPECT_TRUE(byObject.Contains(borrowed));
    shared.As<Thing>()->Retire();
    EXPECT_FALSE(shared.AsObject());
}

TEST(ValueTest, MayBeAssignedItsOwnElement) {
    Value value = MakeList({std::string(100, 'x')});
    const Value& element = value.AsList()->front();
    // The source lives inside the list that this assignment releases, so it must be taken over
    // before the list goes.
    value = element;
    EXPECT_EQ(value.AsText().size(), 100u);
}

TEST(HandleTest, AnotherThreadSeesTheObjectGo) {
    auto thing = std::make_unique<Thing>();
    const Handle<Thing> handle = thing.get();
    // The thread is joined at the end of the test, which therefore finishes only if the loop sees
    // the object gone.
    std::jthread watcher([handle] {
        while (Handle<Thing>(handle)) std::this_thread::yield();
    });
    thing.reset();
    EXPECT_THROW(handle->ToString(), NullError);
}

TEST(OrderedMapTest, AgreesWithAPlainModelThroughRandomEdits) {
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> model;
    std::mt19937 random(7);
    for (int step = 0; step < 5000; ++step) {
        // Twelve keys make edits hit known entries often; ninety let the map grow.
        const int key = static_cast<int>(random() % (step % 1000 < 500 ? 12 : 90));
        const auto known = std::ranges::find(model, key, &std::pair<int, int>::first);
        ASSERT_EQ(map.Contains(key), known != model.end());
        if (step % 1000 == 999) {
            map.Clear();
            model.clear();
        } else if (step % 97 == 0) {
            map.Reserve(map.size() + random() % 40);
        } else if (random() % 5 < 2) {
            if (map.Remove(key)) model.erase(known);
        } else {
            map[key] = step;
            (known != model.end() ? *known : model.emplace_back()) = {key, step};
        }
        ASSERT_EQ(map.size(), model.size());
        // Order counts too: an overwritten key keeps its place and a new one goes last.
        ASSERT_TRUE(std::equal(map.begin(), map.end(), model.begin(), model.end()));
    }
}

// Reserved room takes its entries without growing, also where erased entries still hold their slots.
TEST(OrderedMapTest, ReservedRoomTakesItsEntriesWithoutGrowing) {
    for (const int erased : {0, 5, 40}) {
        OrderedMap<int, int> map;
        for (int key = 0; key < erased; ++key) map[-1 - key] = key;
        for (int key = 0; key < erased; ++key) map.Remove(-1 - key);
        map.Reserve(100);
        const testing::AllocationCounter allocations;
        for (int key = 0; key < 100; ++key) map[key] = key;
        EXPECT_EQ(allocations.Count(), 0u) << erased;
        EXPECT_EQ(map.size(), 100u);
        EXPECT_EQ(*map.Find(57), 57);
    }
}

}  // namespace
}  // namespace zorva
