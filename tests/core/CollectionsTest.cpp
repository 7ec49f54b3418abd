/*
 * Pins down what four small containers do, including results a caller might not expect. Each test
 * builds its own container, so the tests share no state, but within a test the order matters:
 * later expectations depend on what earlier calls left behind. The queue and the tree report by
 * printing, so their tests capture standard output and compare the whole text.
 */
#include <gtest/gtest.h>

#include "base/Type.h"
#include "core/CoreTypes.h"
#include "core/collections/BetterList.h"
#include "core/collections/CSeqQueue.h"
#include "core/collections/MLTree.h"
#include "core/collections/SerializableDictionary.h"

namespace zorva {
namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

TEST(SerializableDictionary, RepeatedKeysSurviveALoadAndASave) {
    RegisterCoreTypes();
    const Type& type = TypeOf<DictionaryKStringVFloat>();
    const Value box = type.CreateShared();
    // Keys and values load as two lists of unequal length. The first "a" takes 1, "b" takes 2, the
    // second "a" is a repeat, and "c" has no value left, so it gets 0.
    type.FindProperty("_keys")->Set(box, MakeList({"a", "b", "a", "c"}));
    type.FindProperty("_values")->Set(box, MakeList({1, 2, 3}));

    const auto dictionary = FromValue<DictionaryKStringVFloat>(box);
    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_THROW(dictionary["d"], KeyError);
    // Saving writes the distinct keys first and the repeated one last. The 3 that stood beside the
    // repeat is not kept; 0 is written instead.
    EXPECT_EQ(FromValue<std::vector<std::string>>(type.FindProperty("_keys")->Get(box)),
              (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(FromValue<std::vector<float>>(type.FindProperty("_values")->Get(box)), (std::vector<float>{1, 2, 0, 0}));
}

TEST(SerializableDictionary, PairsMatchByKeyAndValue) {
    DictionaryKIntVString dictionary;
    dictionary.Add({1, "one"});
    dictionary.Set(2, "two");
    EXPECT_THROW(dictionary.Add(1, "again"), KeyError);
    // Removing a pair needs both halves to match, so key 1 with another value leaves the entry in
    // place.
    EXPECT_FALSE(dictionary.Remove({1, "other"}));
    EXPECT_TRUE(dictionary.Remove({1, "one"}));
    EXPECT_FALSE(dictionary.TryGetValue(1));
    std::vector<DictionaryKIntVString::Pair> pairs(2);
    dictionary.CopyTo(pairs, 1);
    EXPECT_EQ(pairs[1].second, "two");
}

TEST(CSeqQueue, LosesASlotAfterItsFirstRemoval) {
    CaptureStdout();
    CSeqQueue<int> queue(3);
    for (const int number : {1, 2, 3, 4}) queue.EnQueue(number);
    EXPECT_EQ(queue.GetLength(), 3);
    EXPECT_EQ(queue.DeQueue(), 1);
    // Only 2 and 3 are held here, yet the queue still counts as full. After the second removal it
    // accepts 5.
    EXPECT_TRUE(queue.IsFull());
    EXPECT_EQ(queue.DeQueue(), 2);
    queue.EnQueue(5);
    EXPECT_EQ(queue.GetLength(), 2);
    for (const int number : {3, 5, 0}) EXPECT_EQ(queue.DeQueue(), number);
    EXPECT_EQ(GetCapturedStdout(), "Queue is Full !\nQueue is Empty !\n");
}

TEST(MLTree, FindsNodesByTheirData) {
    // Makes a new node on each call, so the tree can match "a" or "c" only by data, not by
    // pointer.
    const auto node = [](char data) { return std::make_shared<MLNode<char>>(3, data); };
    MLTree<char> tree;
    tree.Insert(node('b'), node('a'), 1);
    tree.Insert(node('c'), node('a'), 2);
    tree.Insert(node('d'), node('c'), 0);
    EXPECT_FALSE(tree.Insert(node('e'), node('z'), 0));
    EXPECT_EQ(tree.Parent(node('d'))->Data(), 'c');
    EXPECT_EQ(tree.RightSibling(node('b'))->Data(), 'c');
    EXPECT_EQ(tree.RightSibling(node('c')), nullptr);
    EXPECT_EQ(tree.GetDepth(tree.Root()), 1);

    CaptureStdout();
    tree.Traverse(1);
    tree.Delete(node('a'), 2);
    tree.Traverse(5);
    EXPECT_EQ(GetCapturedStdout(), "b \nd \nc \na \n遍历开始：\na \nb \n遍历结束！\n");
}

TEST(BetterList, GrowsInsertsAndSortsStably) {
    BetterList<int> list;
    EXPECT_EQ(list.ToArray(), nullptr);
    list.Add(31);
    // Positions outside the list append: -1 puts 12 after 31, and 9 later puts 11 at the end.
    list.Insert(-1, 12);
    list.Insert(1, 99);
    list.Insert(0, 30);
    list.Insert(9, 11);
    EXPECT_EQ(list.buffer.size(), 32);
    EXPECT_TRUE(list.Remove(99));
    // The list now holds four items, but the index is checked against the larger buffer, whose
    // vacated slot reads 0.
    EXPECT_EQ(list[4], 0);
    // Compares tens only, so 12 and 11 tie, as do 30 and 31, and each pair must keep its order.
    list.Sort([](int left, int right) { return left / 10 - right / 10; });
    EXPECT_EQ(*list.ToArray(), (std::vector{12, 11, 30, 31}));
    EXPECT_THROW(list[4], IndexError);

    // Starts with four items and appends while iterating. It gets to 33 only because the loop also
    // visits the items it has just added.
    for (const int item : list) {
        if (list.size < 33) list.Add(item);
    }
    EXPECT_EQ(list.buffer.size(), 64);
}

}  // namespace
}  // namespace zorva
