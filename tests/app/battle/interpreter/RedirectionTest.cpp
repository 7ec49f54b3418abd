/*
 * Calls each fixed-point function in the redirection table the way the interpreter would, through
 * slots on an evaluation stack. Run takes a signature apart, pushes an argument for each
 * parameter, invokes the entry and pops the result as text, which the tests compare with a table
 * of expected values. After each call the stack must be empty again and hold no live blocks, so
 * the push, the call and the pop have to balance. Two more tests cover arguments that are
 * references or boxed objects.
 */
#include <gmock/gmock.h>

#include "app/battle/interpreter/ValueBinders.h"
#include "base/Numbers.h"

namespace zorva::il {
namespace {

class RedirectionTest : public ::testing::Test {
protected:
    RedirectionTest() { RegisterValueBinders(table); }

    /// Pushes the argument for a parameter. The first is built on 6 and the second on 2: a vector is (n, n + 1, ...).
    void PushArgument(std::string_view type, int number) {
        // The slot is claimed first, so every branch below fills the same address and the top
        // moves by one for any type.
        const Address at = stack.top++;
        // The narrower vectors take the leading components: built on 6, a FixVector2 is (6, 7) and
        // a FixVector3 is (6, 7, 8).
        const FixVector4 vector{Fix64(number), Fix64(number + 1), Fix64(number + 2), Fix64(number + 3)};
        if (type == "Fix64") return Fix64Binder::Push(vector.x, stack, at);
        if (type == "FixVector2") return FixVector2Binder::Push(vector, stack, at);
        if (type == "FixVector3") return FixVector3Binder::Push(vector, stack, at);
        if (type == "FixVector4") return FixVector4Binder::Push(vector, stack, at);
        if (type == "int") stack[at] = {SlotKind::Int, number};
        // A slot holds floating-point numbers as their bits, not as a converted integer.
        if (type == "float") stack[at] = {SlotKind::Float, std::bit_cast<int32_t>(static_cast<float>(number))};
        if (type == "long") stack[at].SetWide(number);
        if (type == "double") stack[at].SetWide(std::bit_cast<int64_t>(static_cast<double>(number)));
    }

    /// Takes the result off the stack, as its numbers rounded to three places.
    std::string PopResult(std::string_view type) {
        const Address at = --stack.top;
        // The slot's own kind decides for plain numbers, and `type` matters only for the
        // fixed-point values. Comparisons leave an Int, so they read as "0" or "1".
        const Slot slot = stack[at];
        if (slot.kind == SlotKind::Int) return std::to_string(slot.value);
        if (slot.kind == SlotKind::Long) return std::to_string(slot.Wide());
        if (slot.kind == SlotKind::Float) return FloatToString(std::bit_cast<float>(slot.value));
        if (slot.kind == SlotKind::Double) return DoubleToString(std::bit_cast<double>(slot.Wide()));

        FixVector4 vector;
        // Parse also has to release the block behind the value, as the callers expect no live
        // blocks once the result is popped.
        if (type == "Fix64") vector.x = Fix64Binder::Parse(stack, at);
        if (type == "FixVector2") vector = FixVector2Binder::Parse(stack, at);
        if (type == "FixVector3") vector = FixVector3Binder::Parse(stack, at);
        if (type == "FixVector4") vector = FixVector4Binder::Parse(stack, at);
        // The last character of a vector's name is its size, as in FixVector3. Fix64 needs its own
        // case, since its last digit would give 4.
        std::vector<std::string> numbers(type == "Fix64" ? 1 : type.back() - '0');
        for (int index = 0; std::string & number : numbers) {
            // Rounding hides the last bits of the fixed-point results: the root of 6, 2.44949,
            // becomes 2449 and then 2.449.
            number = DoubleToString(RoundToInt32(static_cast<double>(vector[index++]) * 1000) / 1000.0);
        }
        return Join(numbers, " ");
    }

    // Expects the form "FixVector4.ctor(Fix64, Fix64): FixVector4". The owner ends at the first
    // dot, and the result type starts three characters after the index of the closing bracket,
    // past the colon and the space.
    std::string Run(const std::string& signature) {
        const size_t open = signature.find('('), close = signature.find(')');
        const std::string owner = signature.substr(0, signature.find('.'));
        // One number for each parameter in turn, so a signature may have four at most. The
        // negative third one drives interpolation outside its range: FixVector3.Lerp gives 6 + (2
        // - 6) * -3 = 18, while the clamped FixVector4.Lerp stays at 6.
        constexpr int numbers[] = {6, 2, -3, 1};
        for (int index = 0; const std::string& type : Split(signature.substr(open + 1, close - open - 1), ", ")) {
            // An empty parameter list still splits into one empty text, which must not push
            // anything. "this" stands for a value of the owner's type.
            if (!type.empty()) PushArgument(type == "this" ? owner : type, numbers[index++]);
        }
        table.Invoke(signature, stack);
        return PopResult(signature.substr(close + 3));
    }

    RedirectionTable table;
    EvaluationStack stack;
};

TEST_F(RedirectionTest, EachLeavesItsResultInTheFirstSlotAndNoBlockBehind) {
    // By type and method: the result of each overload in order of registration, or one result for all of them.
    const OrderedMap<std::string, std::vector<std::string>> expected = {
        {"Fix64.ctor", {"6"}},
        {"Fix64.op_Addition", {"8"}},
        {"Fix64.op_UnaryNegation", {"-6"}},
        {"Fix64.op_Subtraction", {"4"}},
        {"Fix64.op_Multiply", {"12"}},
        {"Fix64.op_Division", {"3"}},
        {"Fix64.op_Modulus", {"0"}},
        {"Fix64.op_LeftShift", {"24"}},
        {"Fix64.op_RightShift", {"1.5"}},
        {"Fix64.op_Equality", {"0"}},
        {"Fix64.op_Inequality", {"1"}},
        {"Fix64.op_LessThan", {"0"}},
        {"Fix64.op_GreaterThan", {"1"}},
        {"Fix64.op_LessThanOrEqual", {"0"}},
        {"Fix64.op_GreaterThanOrEqual", {"1"}},
        {"Fix64.op_Explicit", {"6"}},
        {"Fix64.Abs", {"6"}},
        {"Fix64.Asin", {"0"}},
        {"Fix64.Atan", {"1.406"}},
        {"Fix64.Atan2", {"1.248"}},
        {"Fix64.Ceiling", {"6"}},
        {"Fix64.Cos", {"0.96"}},
        {"Fix64.Floor", {"6"}},
        {"Fix64.FromRaw", {"0"}},
        {"Fix64.Max", {"6"}},
        {"Fix64.Min", {"2"}},
        {"Fix64.Pow", {"36"}},
        {"Fix64.Sign", {"1"}},
        {"Fix64.Sin", {"-0.279"}},
        {"Fix64.Sqrt", {"2.449"}},
        {"Fix64.Tan", {"-0.291"}},
        {"FixVector2.ctor", {"6 7", "6 2", "6 2", "6 2"}},
        {"FixVector2.op_Addition", {"8 10"}},
        {"FixVector2.op_Subtraction", {"4 4", "4 5"}},
        {"FixVector2.op_Multiply", {"12 14", "12 18"}},
        {"FixVector2.op_Division", {"3 3.5"}},
        {"FixVector2.op_Equality", {"0"}},
        {"FixVector2.op_Inequality", {"1"}},
        {"FixVector2.Distance", {"5.657"}},
        {"FixVector2.Magnitude", {"9.22"}},
        {"FixVector2.SqrMagnitude", {"85"}},
        {"FixVector3.ctor", {"6 7 8", "6 2 -3"}},
        {"FixVector3.op_Addition", {"8 10 12"}},
        {"FixVector3.op_UnaryNegation", {"-6 -7 -8"}},
        {"FixVector3.op_Subtraction", {"4 4 4"}},
        {"FixVector3.op_Multiply", {"12 21 32", "12 14 16", "12 18 24"}},
        {"FixVector3.op_Division", {"3 3.5 4"}},
        {"FixVector3.op_Equality", {"0"}},
        {"FixVector3.op_Inequality", {"1"}},
        {"FixVector3.Cross", {"4 -8 4"}},
        {"FixVector3.CrossByXY", {"0"}},
        {"FixVector3.Distance", {"6.928"}},
        {"FixVector3.DistanceNoSqrt", {"48"}},
        {"FixVector3.Dot", {"65"}},
        {"FixVector3.Lerp", {"18 19 20"}},
        {"FixVector3.Magnitude", {"12.207"}},
        {"FixVector3.SqrMagnitude", {"149"}},
        {"FixVector4.ctor", {"6 7 8 9", "6 2 0 0", "6 2 -3 0", "6 2 -3 1"}},
        {"FixVector4.op_Addition", {"8 10 12 14"}},
        {"FixVector4.op_UnaryNegation", {"-6 -7 -8 -9"}},
        {"FixVector4.op_Subtraction", {"4 4 4 4"}},
        {"FixVector4.op_Multiply", {"12 18 24 30", "12 14 16 18"}},
        {"FixVector4.op_Division", {"3 3.5 4 4.5"}},
        {"FixVector4.op_Equality", {"0"}},
        {"FixVector4.op_Inequality", {"1"}},
        {"FixVector4.get_zero", {"0 0 0 0"}},
        {"FixVector4.get_one", {"1 1 1 1"}},
        {"FixVector4.get_magnitude", {"15.166"}},
        {"FixVector4.get_normalized", {"0.396 0.462 0.528 0.593"}},
        {"FixVector4.get_sqrMagnitude", {"230"}},
        {"FixVector4.Distance", {"8"}},
        {"FixVector4.Dot", {"110"}},
        {"FixVector4.Lerp", {"6 7 8 9"}},
        {"FixVector4.LerpUnclamped", {"18 19 20 21"}},
        {"FixVector4.Magnitude", {"15.166"}},
        {"FixVector4.Max", {"6 7 8 9"}},
        {"FixVector4.Min", {"2 3 4 5"}},
        {"FixVector4.MoveTowards", {"7.5 8.5 9.5 10.5"}},
        {"FixVector4.Normalize", {"0.396 0.462 0.528 0.593"}},
        {"FixVector4.Project", {"4.074 6.111 8.148 10.185"}},
        {"FixVector4.Scale", {"12 21 32 45"}},
        {"FixVector4.SqrMagnitude", {"230"}},
    };
    // The sum has one term for each owner type, so a function added to the table or dropped from
    // it changes the total and needs an edit here.
    EXPECT_EQ(table.Signatures().size(), 67u + 16 + 19 + 29);
    OrderedMap<std::string, size_t> overloadsSeen;
    for (const std::string& signature : table.Signatures()) {
        const std::string method = signature.substr(0, signature.find('('));
        const std::vector<std::string>& results = expected.At(method);
        // A single result serves all overloads, since any count modulo 1 is 0. A longer list is
        // used in turn, so it depends on the order of registration: FixVector2.op_Subtraction
        // gives "4 4" for a vector and then "4 5" for a number.
        EXPECT_EQ(Run(signature), results[overloadsSeen[method]++ % results.size()]) << signature;
        // PopResult takes one slot, so a top of 0 shows that the call removed all its arguments
        // and left one result in slot 0.
        EXPECT_EQ(stack.top, 0) << signature;
        EXPECT_EQ(stack.LiveBlocks(), 0) << signature;
    }
}

// Slot 0 is the local, slot 1 refers to it, and slots 2 and 3 hold the arguments. The old 8 and 9
// must become 0, though the constructor is given only two numbers.
TEST_F(RedirectionTest, AConstructorWritesAllOfAnExistingLocal) {
    PushArgument("FixVector4", 6);
    stack[stack.top++] = {SlotKind::SlotReference, 0};
    PushArgument("Fix64", 1);
    PushArgument("Fix64", 2);
    // With false, the constructor writes through the reference and pushes no new value, so only
    // the local is left on the stack.
    table.Invoke("FixVector4.ctor(Fix64, Fix64): FixVector4", stack, false);
    ASSERT_EQ(stack.top, 1);
    EXPECT_EQ(PopResult("FixVector4"), "1 2 0 0");
    EXPECT_EQ(stack.LiveBlocks(), 0);
}

TEST_F(RedirectionTest, ArgumentsMayBeBoxedOrReferToLocals) {
    constexpr std::string_view subtract = "Fix64.op_Subtraction(Fix64, Fix64): Fix64";
    PushArgument("Fix64", 6);
    stack[stack.top++] = {SlotKind::SlotReference, 0};
    // The boxed value is the smallest negative step, raw -1. Subtracting it from 6 adds one raw
    // unit, which shows that no precision is lost on the way.
    stack.PutObject(stack.top++, Fix64::FromRaw(-1));
    table.Invoke(subtract, stack);
    EXPECT_EQ(Fix64Binder::Parse(stack, 1).RawValue(), (int64_t{6} << 32) + 1);
    // Reading an argument through a reference must leave the local as it was, whereas the boxed
    // object is used up.
    EXPECT_EQ(Fix64Binder::Get(stack, 0), 6);
    EXPECT_TRUE(stack.objects.empty());

    // The top is still 2, the local and the last result, so slots 0 and 1 are the arguments of
    // both calls below.
    stack.PutObject(1, FixVector2());
    EXPECT_THROW(table.Invoke(subtract, stack), CastError);
    // An address of -1 is a reference to nothing.
    stack[1] = {SlotKind::SlotReference, -1};
    EXPECT_THROW(table.Invoke(subtract, stack), NullError);
}

}  // namespace
}  // namespace zorva::il
