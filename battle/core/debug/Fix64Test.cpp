/*
 * Runs the operators and functions of the fixed-point types on small constants and logs each
 * result under a label. Nothing is checked here: a difference shows only when two logs are
 * compared, so labels, operands and order need to stay as they are. SelectCase picks one test by
 * its number from a table, while the other public functions can also be called directly. Nearly
 * all output goes through Show, which turns each kind of value into text.
 */
#include "battle/core/debug/Fix64Test.h"

#include "base/Numbers.h"
#include "battle/core/BattleContext.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/debug/TestRuntimeStack.h"
#include "fixmath/FixVector4.h"

namespace zorva::battle::Fix64Test {
namespace {

constexpr Fix64 Zero = Fix64::Zero;
constexpr Fix64 Half = Fix64::Half;
constexpr Fix64 One = Fix64::One;
constexpr Fix64 Two = Fix64::Two;

// Picks the text form at compile time. The branches not taken are not instantiated, so a plain
// number needs no ToString. The test for bool has to come first, because bool also counts as an
// arithmetic type.
template <class T>
void Show(std::string_view label, T value) {
    if constexpr (std::same_as<T, bool>) {
        TDBattleLog::Log("{}{}", label, BoolToString(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        TDBattleLog::Log("{}{}", label, value);
    } else {
        TDBattleLog::Log("{}{}", label, value.ToString());
    }
}

/// Shows what a million steps make of 1.
void TestAdd(std::string_view operands, Fix64 (*step)(Fix64)) {
    // Repeating the step makes a tiny rounding error large enough to see. With a step of 1, exact
    // arithmetic ends at 1,000,001; with 1.1, any error in converting 1.1 is added a million
    // times. The step is a plain function pointer, so only lambdas without captures fit.
    Fix64 sum = One;
    for (int i = 0; i < 1'000'000; ++i) sum = step(sum);
    Show(fmt::format("TestAdd {} v1:", operands), sum);
}

void TestCtor() {
    Show("TestCtor test1:", Fix64(5));
    Show("TestCtor test2:", Fix64(5));
    // Makes this case far longer than the others: it adds a line for each step of the tangent
    // table.
    TestFix64Tan();
}

void TestOP_Subtraction() {
    Show("negate v1:", -One);
    Show("Subtraction double fix v1:", 2.1 - One);
    Show("Subtraction fix double v1:", One - 2.1);
    Show("Subtraction float fix v1:", 2.1f - One);
    Show("Subtraction fix float v1:", One - 2.1f);
    Show("Subtraction int fix v1:", 2 - One);
    Show("Subtraction fix int v1:", One - 2);
    Show("Subtraction fix fix v1:", Two - One);
}

// Each product is 0.5, whatever the operand types. The factors 0.5 and 1 are exact in binary, so a
// line that differs points at the operator and not at the conversion.
void TestOP_Multiply() {
    Show("Multiply fix double v1:", Half * 1.0);
    Show("Multiply fix float v1:", One * 0.5f);
    Show("Multiply fix fix v1:", One * Half);
    Show("Multiply double fix v1:", 1.0 * Half);
    Show("Multiply float fix v1:", 0.5f * One);
    Show("Multiply fix int v1:", Half * 1);
    Show("Multiply fix int v1:", 1 * Half);
}

// The quotients are 0.5 where One or 1 divides a half or Two divides One, and 2 where a half is
// the divisor.
void TestOP_Division() {
    Show("Division double fix v1:", 0.5 / One);
    Show("Division double fix v1:", One / 0.5);
    Show("Division int fix v1:", 1 / Half);
    Show("Division fix int v1:", Half / 1);
    Show("Division fix fix v1:", One / Two);
    Show("Division float fix v1:", 0.5f / One);
    Show("Division fix float v1:", One / 0.5f);
}

// 3 % 2 leaves 1. A shift by one bit doubles 1 and halves 4, so both shifts give 2.
void TestOP_ModulusAndShift() {
    Show("Modulus fix fix v1:", Fix64(3) % Two);
    Show("<< v1:", One << 1);
    Show(">> v1:", Fix64(4) >> 1);
}

// The != line is the only one that comes out false. Comparing 2 with 2 covers the equal case of <=
// and >=.
void TestOP_Compare() {
    Show("==:", Two == Fix64(2));
    Show("!=:", Two != Fix64(2));
    Show("< fix fix:", One < Two);
    Show("< fix float:", Two < 3.2f);
    Show("< fix int:", Two < 3);
    Show("> fix float:", Two > 1.1f);
    Show("> fix fix:", Two > One);
    Show("> fix int:", Two > 1);
    Show("<= fix fix:", One <= Two);
    Show("<= fix int:", Two <= 2);
    Show(">= fix int:", Two >= 2);
    Show(">= fix fix:", Two >= One);
}

// The labels hold the expected values. 0.5 goes from fixed-point to double and back without loss,
// as it is exact in binary, while the cast to int drops the fraction and gives 0.
void TestOp_Explicit() {
    const auto real = static_cast<double>(Half);
    const auto whole = static_cast<int64_t>(One);
    Show("0.5:", real);
    Show("0.5:", Fix64(real));
    Show("0:", static_cast<int>(Fix64(real)));
    Show("0.5:", static_cast<float>(Fix64(real)));
    Show("0.5:", Fix64(0.5f));
    Show("1:", whole);
    Show("1:", Fix64(whole));
}

void TestFunction() {
    // The only value this case logs; the results below are computed and dropped.
    Show("TestFunction:", Half);
    // These only have to run.
    [[maybe_unused]] const Fix64 results[] = {
        Fix64::Abs(One),         Fix64::Asin(One),  Fix64::Atan(One),     Fix64::Atan2(One, One), Fix64::Ceiling(One),
        Fix64::Cos(One),         Fix64::Floor(One), Fix64::FromRaw(4096), Fix64::Max(One, One),   Fix64::Min(One, One),
        Fix64(Fix64::Sign(One)), Fix64::Sin(One),   Fix64::Tan(One),      Fix64::Sqrt(Two)};
}

// Builds vectors from two integers, from another vector, from two fixed-point numbers and from a
// mix, which logs (1, 2) each time.
void TestFixVector2() {
    const FixVector2 whole(1, 2);
    Show("ctor_int_int:", whole);
    Show("ctor_fixvector2:", FixVector2(whole));
    Show("ctor_fix_fix:", FixVector2(One, Two));
    Show("ctor_fix_int:", FixVector2(One, 2));
}

// The vectors differ, so == gives false and != gives true. The sum is (3, 3), and b divided by two
// is (1, 1).
void TestOp_FixVector2() {
    const FixVector2 a(1, 1);
    const FixVector2 b(2, 2);
    Show("add:", a + b);
    Show("sub1:", a - b);
    Show("sub2:", a - 1);
    Show("mul1:", a * Two);
    Show("mul2:", Two * a);
    Show("div:", b / Two);
    Show("==:", a == b);
    Show("!=:", a != b);
}

// Logs the vector (1, 1) itself. The lengths are logged by TestFixVector2Fucntion, which has no
// case number.
void TestFixVector2Magnitude() {
    Show("res:", FixVector2(1, 1));
}

// Gives two, three and four components in turn, so the log also shows what the constructor puts in
// those left out.
void TestFixVector4() {
    const FixVector4 flat(One, Two);
    Show("res x, y:", flat);
    Show("res fv4:", FixVector4(flat));
    Show("res x,y,z:", FixVector4(One, Two, One + Half));
    Show("res x,y,z,w:", FixVector4(One, Two, One + Half, Two + Half));
}

// Both operands are equal, so the difference is zero and == gives true.
void TestOpFixVector4() {
    const FixVector4 a = FixVector4::one;
    const FixVector4 b = a;
    Show("+:", a + b);
    Show("-res:", -a);
    Show("v1-v2:", a - b);
    Show("v1*fix:", a * Two);
    Show("fix*v1:", Two * a);
    Show("v1/fix:", a / Two);
    Show("==:", a == b);
    Show("!=:", a != b);
}

void TestFixVector4Function() {
    const FixVector4 a = FixVector4::one;
    // Chosen for easy results: the squares 4, 0, 1 and 4 add up to 9, so the length of b is 3.
    // Against four ones the dot product is 5, and Lerp at a half gives (1.5, 0.5, 1, 1.5).
    const FixVector4 b(Two, Zero, One, Two);
    Show("get_zero:", FixVector4::zero);
    Show("get_one:", a);
    Show("get_magnitude:", a.magnitude());
    Show("get_normalized:", a.normalized());
    Show("get_sqrMagnitude:", a.sqrMagnitude());
    Show("Distance:", FixVector4::Distance(a, b));
    Show("Dot:", FixVector4::Dot(a, b));
    Show("Lerp:", FixVector4::Lerp(a, b, Half));
    // A factor of 2 goes past b, to (3, -1, 1, 3), which a clamped Lerp would not do.
    Show("LerpUnclamped:", FixVector4::LerpUnclamped(a, b, Two));
    Show("Magnitude:", FixVector4::Magnitude(b));
    Show("Max:", FixVector4::Max(a, b));
    Show("Min:", FixVector4::Min(a, b));
    Show("MoveTowards:", FixVector4::MoveTowards(a, b, One));
    Show("Normalize:", FixVector4::Normalize(b));
    Show("Project:", FixVector4::Project(a, b));
    Show("SqrMagnitude:", FixVector4::SqrMagnitude(b));
}

void TestRuntimeStackError() {
    auto* rst = New<TestRuntimeStack>();  // Kept until the battle ends.
    rst->Run();
}

void TestFixVector3() {
    const FixVector3 a(One, Two, Half);
    const FixVector3 b = a;
    Show("FixVector3 x, y, z:", a);
    Show("FixVector3 fv3:", b);
    Show("FixVector3 +:", a + b);
    Show("FixVector3 -res:", -a);
    Show("FixVector3 v1 - v2:", a - b);
    Show("FixVector3 v1 * v2:", a * b);
    Show("FixVector3 fix * v1:", Two * a);
    Show("FixVector3 v1 * fix:", a * Two);
    Show("FixVector3 v1 / fix:", a / Two);
    Show("==:", a == b);
    Show("!=:", a != b);

    // With c as three ones, the dot product is 3, the squared length of d is 5 and the halfway
    // point is (1.5, 0.5, 1).
    const FixVector3 c = FixVector3::One;
    const FixVector3 d(Two, Zero, One);
    // Two unit axes at right angles, so the result lies along the third one.
    Show("FixVector3 Cross:", FixVector3::Cross(FixVector3::Right, FixVector3::Up));
    Show("FixVector3 dis:", FixVector3::Distance(c, d));
    Show("FixVector3 DistanceNoSqrt:", FixVector3::DistanceNoSqrt(c, d));
    Show("FixVector3 Dot:", FixVector3::Dot(c, d));
    Show("FixVector3 Lerp:", FixVector3::Lerp(c, d, Half));
    Show("FixVector3 Magnitude:", FixVector3::Magnitude(d));
    Show("FixVector3 SqrMagnitude:", FixVector3::SqrMagnitude(d));
}

/// From case 1 on.
constexpr void (*Cases[])() = {
    TestCtor,
    [] { TestAdd("fix fix", [](Fix64 a) { return a + One; }); },
    [] { TestAdd("fix int", [](Fix64 a) { return a + 1; }); },
    [] { TestAdd("double fix", [](Fix64 a) { return 1.1 + a; }); },
    [] { TestAdd("fix double", [](Fix64 a) { return a + 1.1; }); },
    [] { TestAdd("float fix", [](Fix64 a) { return 1.1f + a; }); },
    [] { TestAdd("int fix", [](Fix64 a) { return 1 + a; }); },
    [] { TestAdd("fix float", [](Fix64 a) { return a + 1.1f; }); },
    TestOP_Subtraction,
    TestOP_Multiply,
    TestOP_Division,
    TestOP_ModulusAndShift,
    TestOP_Compare,
    TestOp_Explicit,
    TestFunction,
    TestFixVector2,
    TestOp_FixVector2,
    TestFixVector2Magnitude,
    TestFixVector4,
    TestOpFixVector4,
    TestFixVector4Function,
    TestRuntimeStackError,
    TestFixVector3,
};

}  // namespace

void SelectCase(int testCase) {
    // Case 1 is entry 0, so the position in the table is the case number. Add new tests at the
    // end, as an insertion renumbers those after it. std::ssize is signed, which keeps the
    // comparison with an int signed too.
    if (testCase >= 1 && testCase <= std::ssize(Cases)) Cases[testCase - 1]();
}

void TestFix64Tan() {
    Show("LUT len:", Fix64::LUT_SIZE);
    // The counter is itself fixed-point, so the steps add up in the arithmetic under test. Near
    // half of pi the tangent grows very large and then changes sign, so small differences in i
    // show most there.
    for (Fix64 i = Zero; i <= Fix64::PI; i += 0.01) {
        TDBattleLog::Log("tan:{}, i:{}.", Fix64::Tan(i).ToString(), i.ToString());
    }
}

// The distance is 1 and the squared length of a is 2. The length of b, the root of 5, is taken
// through both the static function and the member, which lets the log show whether they agree.
void TestFixVector2Fucntion() {
    const FixVector2 a(1, 1);
    const FixVector2 b(2, 1);
    Show("dis:", FixVector2::Distance(a, b));
    Show("Magnitude:", FixVector2::Magnitude(b));
    Show("Magnitude2:", b.Magnitude());
    Show("SqrMagnitude:", FixVector2::SqrMagnitude(a));
}

// The calls take one to seven arguments, so each supported length shown here is compiled and run
// once.
void ImportFSPDebugger() {
    FSPDebuger::LogTrack(1);
    FSPDebuger::LogTrack(1, 2);
    FSPDebuger::LogTrack(1, 2, 3);
    FSPDebuger::LogTrack(1, 2, 3, 4);
    FSPDebuger::LogTrack(1, 2, 3, 4, 5);
    FSPDebuger::LogTrack(1, 2, 3, 4, 5, 6);
    FSPDebuger::LogTrack(1, 2, 3, 4, 5, 6, 7);
}

}  // namespace zorva::battle::Fix64Test
