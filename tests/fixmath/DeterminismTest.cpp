// Recorded battles replay only while every result keeps its bits. Each digest below covers one operation on 1500 sets
// of seeded operands and was worked out apart from this code, with unbounded integers. Never update one to fit.

#include <vector>

#include "fixmath/FixMath.h"
#include "tests/fixmath/Fixtures.h"

namespace zorva {
namespace {

/// One set of operands, to be read as whatever an operation takes.
struct Operands {
    Fix64 operator[](int i) const { return numbers[i]; }
    // V2 and V3 go through V4, which reads four numbers however few are kept, so an index past 28
    // would run off the array.
    FixVector2 V2(int i) const { return V4(i); }
    FixVector3 V3(int i) const { return V4(i); }
    FixVector4 V4(int i) const { return {numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]}; }
    FixQuaternion Q(int i) const { return {numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]}; }
    FixMatrix4x4 M(int first) const {
        FixMatrix4x4 m;
        for (int i = 0; i < 16; ++i) m[i] = numbers[first + i];
        return m;
    }

    // Sized for the widest operation: MatrixProduct multiplies M(0) by M(16) and so reads up to
    // numbers[31].
    Fix64 numbers[32];
};

using In = const Operands&;

/// By turns within 1, within 512, and of any size up to saturation.
std::vector<Operands> SeededOperands() {
    // A new source starts from the same state, so the sets come out alike on each run. All numbers
    // come from this one stream: an extra draw, or another count of numbers or sets, would shift
    // the operands that follow and change the digests.
    OperandSource source;
    std::vector<Operands> sets(1500);
    for (size_t i = 0; i < sets.size(); ++i) {
        for (Fix64& number : sets[i].numbers) {
            // The widths count raw bits with the sign, and one is 2^32 raw. So 33 bits reach from
            // -2^32 to 2^32 - 1, which is -1 up to just below 1, and 42 bits reach 2^41 / 2^32 =
            // 512.
            number = i % 3 == 2 ? source.NextOfAnySize() : source.Next(i % 3 == 0 ? 33 : 42);
        }
    }
    return sets;
}

// Overload resolution prefers this plain function to the template below, so a lone number is not
// indexed like a composite.
std::vector<Fix64> Parts(Fix64 number) {
    return {number};
}

// Counts the components by size, which holds just for types made of nothing but Fix64: a
// FixVector3 gives 24 / 8 = 3 parts and a matrix 16. A further member of another type would make
// the loop index too far.
template <class Composite>
std::vector<Fix64> Parts(const Composite& value) {
    std::vector<Fix64> parts;
    for (int i = 0; i < static_cast<int>(sizeof(Composite) / sizeof(Fix64)); ++i) parts.push_back(value[i]);
    return parts;
}

// SmoothDamp reads the velocity and writes it back, so both results go into the digest. The call
// stands on its own line because velocity must be read after it.
FixVector2 Damped(In in) {
    Fix64 velocity = in[2];
    const Fix64 position = FixMath::SmoothDamp(in[0], in[1], velocity, in[3], in[4], in[5]);
    return {position, velocity};
}

// The returned flag is dropped. On a miss the point stays as it was constructed and still adds its
// two parts to the digest.
FixVector2 Intersected(In in) {
    FixVector2 point;
    FixMath::LineSegmentIntersection(in.V2(0), in.V2(2), in.V2(4), in.V2(6), point);
    return point;
}

// Puts the angle after the three axis parts. ToAngleAxis throws for some quaternions that are not
// of unit length, and the error mark then takes the place of all four parts.
FixVector4 AxisAndAngle(FixQuaternion rotation) {
    Fix64 angle;
    FixVector3 axis;
    rotation.ToAngleAxis(angle, axis);
    return {axis.x, axis.y, axis.z, angle};
}

// The run member is a plain function pointer, so the lambdas in the table can't capture anything
// and must take all their input from the operands.
struct Operation {
    const char* name;
    std::uint64_t digest;
    std::vector<Fix64> (*run)(In);
};

// Rows are independent, since each digest starts at zero over the same sets, so rows can be added
// or moved freely. The operand indexes within a row are part of what its digest covers.
const Operation Operations[] = {
    {"Log2", 0x68A529F087D52354, [](In in) { return Parts(Fix64::Log2(in[0])); }},
    {"Ln", 0x01AA10CC58991471, [](In in) { return Parts(Fix64::Ln(in[0])); }},
    {"Pow2", 0x9D4C7A13539ACCEA, [](In in) { return Parts(Fix64::Pow2(in[0])); }},
    {"Sin", 0xB2C33879D0AB3A01, [](In in) { return Parts(Fix64::Sin(in[0])); }},
    {"FastSin", 0x708EEE38FD1642F0, [](In in) { return Parts(Fix64::FastSin(in[0])); }},
    {"Cos", 0x694BFCD9BD0FC26F, [](In in) { return Parts(Fix64::Cos(in[0])); }},
    {"FastCos", 0xD12BB02BA8D23F30, [](In in) { return Parts(Fix64::FastCos(in[0])); }},
    {"Tan", 0x003869FCDEE8C52C, [](In in) { return Parts(Fix64::Tan(in[0])); }},
    {"Atan", 0x4D574F0EC1FDD559, [](In in) { return Parts(Fix64::Atan(in[0])); }},
    {"Asin", 0x477EDEB8B933CBE8, [](In in) { return Parts(Fix64::Asin(in[0])); }},
    {"Acos", 0x73C901A93F9D6430, [](In in) { return Parts(Fix64::Acos(in[0])); }},
    {"Pow", 0xF47FB451C1670F5A, [](In in) { return Parts(Fix64::Pow(in[0], in[1])); }},
    {"Atan2", 0x8D9E1902EE0E6F8B, [](In in) { return Parts(Fix64::Atan2(in[0], in[1])); }},
    {"PingPong", 0x48F655FE2150D250, [](In in) { return Parts(FixMath::PingPong(in[0], in[1])); }},
    {"MoveTowardsAngle", 0x2D4FC151CF451336,
     [](In in) { return Parts(FixMath::MoveTowardsAngle(in[0], in[1], in[2])); }},
    {"SmoothStep", 0x68F6CE0A9B18AB52, [](In in) { return Parts(FixMath::SmoothStep(in[0], in[1], in[2])); }},
    {"SmoothDamp", 0xA9B2E25C72187FCA, [](In in) { return Parts(Damped(in)); }},
    {"LineSegmentIntersection", 0x543C1B409BE95772, [](In in) { return Parts(Intersected(in)); }},
    {"Normalize2", 0xE9FAEDB5C13AAF44, [](In in) { return Parts(in.V2(0).GetNormalized()); }},
    {"Normalize3", 0xBEC4E5D832241792, [](In in) { return Parts(in.V3(0).normalized()); }},
    {"Normalize4", 0xA1614B7C8B4BACBE, [](In in) { return Parts(in.V4(0).normalized()); }},
    {"Lerp3", 0x64CEE7C0BF228196, [](In in) { return Parts(FixVector3::Lerp(in.V3(0), in.V3(3), in[6])); }},
    {"MoveTowards4", 0x95267D90119C2E69,
     [](In in) { return Parts(FixVector4::MoveTowards(in.V4(0), in.V4(4), in[8])); }},
    {"Project", 0x8CC155985C4EC8CE, [](In in) { return Parts(FixVector4::Project(in.V4(0), in.V4(4))); }},
    {"QuaternionProduct", 0xCA63555BDB9A7094, [](In in) { return Parts(in.Q(0) * in.Q(4)); }},
    {"RotatePoint", 0xBC684896704DF0A4, [](In in) { return Parts(in.V3(4) * in.Q(0)); }},
    {"Euler", 0x91EAEF1D78187F1E, [](In in) { return Parts(FixQuaternion::Euler(in.V3(0))); }},
    {"EulerAngles", 0xF7FD433361584B6B, [](In in) { return Parts(in.Q(0).eulerAngles()); }},
    {"AngleAxis", 0xF28AD0D21D1B08DD, [](In in) { return Parts(FixQuaternion::AngleAxis(in[0], in.V3(1))); }},
    {"ToAngleAxis", 0x6AB10DB2AB4F9251, [](In in) { return Parts(AxisAndAngle(in.Q(0))); }},
    {"QuaternionLerp", 0x0BA27537E13A634F,
     [](In in) { return Parts(FixQuaternion::LerpUnclamped(in.Q(0), in.Q(4), in[8])); }},
    {"Slerp", 0x578FBF5C1DFDE6F0, [](In in) { return Parts(FixQuaternion::SlerpUnclamped(in.Q(0), in.Q(4), in[8])); }},
    {"RotateTowards", 0xF56856B458E992EE,
     [](In in) { return Parts(FixQuaternion::RotateTowards(in.Q(0), in.Q(4), in[8])); }},
    {"LookRotation", 0xEA6F92F252AF95D8, [](In in) { return Parts(FixQuaternion::LookRotation(in.V3(0), in.V3(3))); }},
    {"Determinant", 0xB384E788B1B84D39, [](In in) { return Parts(in.M(0).determinant()); }},
    {"Inverse", 0xFAEA8D930AF7CF96, [](In in) { return Parts(in.M(0).inverse()); }},
    {"MatrixProduct", 0x85E99F81D8A95113, [](In in) { return Parts(in.M(0) * in.M(16)); }},
    {"MultiplyPoint", 0x08326FFCA3576BD7, [](In in) { return Parts(in.M(0).MultiplyPoint(in.V3(16))); }},
    {"TRS", 0x1CDC373E9FDDBAE3, [](In in) { return Parts(FixMatrix4x4::TRS(in.V3(0), in.Q(3), in.V3(7))); }},
    {"Ortho", 0x35DB438437647D92,
     [](In in) { return Parts(FixMatrix4x4::Ortho(in[0], in[1], in[2], in[3], in[4], in[5])); }},
    {"Perspective", 0xFEA896E15E00BE0B,
     [](In in) { return Parts(FixMatrix4x4::Perspective(in[0], in[1], in[2], in[3])); }},
};

// Turns a thrown Error into one part, so that where an operation throws is covered as well. The
// mark is one above MIN_VALUE to differ from a result saturated at the bottom. Exceptions of other
// types pass through and fail the test.
std::vector<Fix64> ResultOrErrorMark(const Operation& operation, In in) {
    try {
        return operation.run(in);
    } catch (const Error&) {
        return {Raw(Fix64::MIN_VALUE + 1)};
    }
}

TEST(FixDeterminism, EveryOperationKeepsItsBits) {
    const std::vector<Operands> sets = SeededOperands();
    for (const Operation& operation : Operations) {
        std::uint64_t digest = 0;
        for (In in : sets) {
            // Two parts a and b give a * m + b, so their order counts. The unsigned arithmetic
            // wraps modulo 2^64, and because the multiplier is odd no step loses information: a
            // change in a single part always reaches the final digest.
            for (Fix64 part : ResultOrErrorMark(operation, in)) digest = digest * 1099511628211 + part.RawValue();
        }
        // EXPECT rather than ASSERT lets the loop go on, so one run names all the operations whose
        // bits changed.
        EXPECT_EQ(digest, operation.digest) << operation.name;
    }
}

}  // namespace
}  // namespace zorva
