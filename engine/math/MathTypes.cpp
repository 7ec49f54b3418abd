/*
 * Describes the maths types to the type registry and enters them under names that begin with
 * "Engine.". `RegisterMathTypes` is the entry point and passes `Register` a describing function
 * for each value type. Those functions share templates that stack up: equality, then arithmetic,
 * then what all vectors have, then what only the two- and three-part vectors have. Types
 * registered without such a function carry a static `Describe` of their own. The quoted names are
 * separate from the C++ ones, so renaming a C++ member leaves its registered name as it was.
 */
#include "engine/math/MathTypes.h"

#include "base/TypeBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/HtmlColor.h"

// The value types are described here rather than by themselves, which keeps their headers free of the registry.
namespace zorva::engine {
namespace {

// Turns a constant into a function, so that it can be given to `StaticProperty` like any other
// getter. The constant is a template argument, which gives each one its own function and address.
// The plain `auto` return type makes the result a copy, so a caller can't reach the shared
// constant through it.
template <const auto& Constant>
auto Get() {
    return Constant;
}

// Uses the type's own `==`, with whatever tolerance that has: approximate for `Color`, exact for
// `Color32`.
template <class T>
void DescribeEquality(TypeBuilder<T>& type) {
    type.Operator("==", [](T a, T b) { return a == b; });
}

// Includes equality, so a caller must not describe that as well. `T` needs addition, subtraction,
// scaling from either side, division by a float and both blends.
template <class T>
void DescribeArithmetic(TypeBuilder<T>& type) {
    DescribeEquality(type);
    type.Operator("+", [](T a, T b) { return a + b; })
        .Operator("-", [](T a, T b) { return a - b; })
        .Operator("*", [](T a, float factor) { return a * factor; })
        .Operator("*", [](float factor, T a) { return a * factor; })
        .Operator("/", [](T a, float divisor) { return a / divisor; })
        .StaticMethod("Lerp", &T::Lerp)
        .StaticMethod("LerpUnclamped", &T::LerpUnclamped);
}

// Covers only `x` and `y`, the components that every vector here shares. The larger vectors add
// `z` and `w` in their own functions.
template <class T>
void DescribeVector(TypeBuilder<T>& type) {
    DescribeArithmetic(type);
    type.Field("x", &T::x)
        .Field("y", &T::y)
        .Property("magnitude", &T::Magnitude)
        .Property("sqrMagnitude", &T::SqrMagnitude)
        .StaticProperty("zero", &Get<T::Zero>)
        .StaticProperty("one", &Get<T::One>)
        .StaticMethod("Dot", &T::Dot)
        .Operator("negate", [](T a) { return -a; });
}

// For `Vector2` and `Vector3` only; `Vector4` stops at `DescribeVector`. A type used here must
// have each of these functions under the same name, and taking their addresses this way needs each
// to have a single overload.
template <class T>
void DescribeDirection(TypeBuilder<T>& type) {
    DescribeVector(type);
    type.Property("normalized", &T::Normalized)
        .StaticProperty("up", &Get<T::Up>)
        .StaticProperty("down", &Get<T::Down>)
        .StaticProperty("left", &Get<T::Left>)
        .StaticProperty("right", &Get<T::Right>)
        .StaticMethod("Scale", &T::Scale)
        .StaticMethod("Min", &T::Min)
        .StaticMethod("Max", &T::Max)
        .StaticMethod("Distance", &T::Distance)
        .StaticMethod("Angle", &T::Angle)
        .StaticMethod("SignedAngle", &T::SignedAngle)
        .StaticMethod("MoveTowards", &T::MoveTowards)
        .StaticMethod("ClampMagnitude", &T::ClampMagnitude);
}

template <class T>
void DescribeChannels(TypeBuilder<T>& type) {
    type.Field("r", &T::r).Field("g", &T::g).Field("b", &T::b).Field("a", &T::a);
    // Lets a colour be made from text. The parser produces bytes, and the declared return type
    // converts them when `T` is `Color`, so the channels of a parsed `Color` are multiples of
    // 1/255. Text that can't be parsed throws a `FormatError` that quotes it, instead of giving a
    // default colour.
    type.Factory([](std::string_view html) -> T {
        const std::optional<Color32> color = ParseHtmlColor(html);
        if (!color) Throw<FormatError>("\"{}\" is not a colour", html);
        return *color;
    });
}

void DescribeVector2(TypeBuilder<Vector2>& type) {
    DescribeDirection(type);
    type.Constructor<float, float>({0, 0});
    // The format library writes the shortest digits that read back as the same float, for example
    // "(0.5, 0.25)".
    type.Method("ToString", [](Vector2& v) { return fmt::format("({}, {})", v.x, v.y); });
}

void DescribeVector3(TypeBuilder<Vector3>& type) {
    DescribeDirection(type);
    type.Constructor<float, float, float>({0, 0, 0})
        .Field("z", &Vector3::z)
        .StaticProperty("forward", &Get<Vector3::Forward>)
        .StaticProperty("back", &Get<Vector3::Back>)
        .StaticMethod("Cross", &Vector3::Cross)
        .StaticMethod("Slerp", &Vector3::Slerp)
        .StaticMethod("Project", &Vector3::Project)
        .StaticMethod("ProjectOnPlane", &Vector3::ProjectOnPlane)
        .Method("ToString", [](Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); });
}

// Builds on `DescribeVector` directly, so it gets the dot product and magnitude but neither
// `normalized` nor named directions.
void DescribeVector4(TypeBuilder<Vector4>& type) {
    DescribeVector(type);
    type.Constructor<float, float, float, float>({0, 0, 0, 0}).Field("z", &Vector4::z).Field("w", &Vector4::w);
    type.Method("ToString", [](Vector4& v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); });
}

// Gets equality but not the shared arithmetic, so the blends and the products are entered by hand.
void DescribeQuaternion(TypeBuilder<Quaternion>& type) {
    // `Euler` is overloaded, so its address is ambiguous until the parameter types pick one. The
    // result serves twice, as a factory and as the static method.
    constexpr auto fromAngles = Overload<float, float, float>(&Quaternion::Euler);
    DescribeEquality(type);
    // The number of arguments decides the meaning: three floats are Euler angles, while four go to
    // the constructor that takes four floats.
    type.Constructor<>().Constructor<float, float, float, float>().Factory(fromAngles);
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    type.Property("eulerAngles", &Quaternion::EulerAngles)
        .Property("normalized", &Quaternion::Normalized)
        .StaticProperty("identity", &Get<Quaternion::Identity>)
        .StaticMethod("Euler", fromAngles)
        .StaticMethod("Euler", Overload<Vector3>(&Quaternion::Euler))
        .StaticMethod("AngleAxis", &Quaternion::AngleAxis)
        .StaticMethod("FromToRotation", &Quaternion::FromToRotation)
        .StaticMethod("LookRotation", &Quaternion::LookRotation, {ToValue(Vector3::Up)})
        .StaticMethod("Inverse", &Quaternion::Inverse)
        .StaticMethod("Dot", &Quaternion::Dot)
        .StaticMethod("Angle", &Quaternion::Angle)
        .StaticMethod("Lerp", &Quaternion::Lerp)
        .StaticMethod("Slerp", &Quaternion::Slerp)
        .StaticMethod("RotateTowards", &Quaternion::RotateTowards)
        .Operator("*", [](Quaternion a, Quaternion b) { return a * b; })
        .Operator("*", [](Quaternion a, Vector3 point) { return a * point; });
}

void DescribeMatrix(TypeBuilder<Matrix4x4>& type) {
    DescribeEquality(type);
    type.Constructor<>()
        .Factory([](Vector4 x, Vector4 y, Vector4 z, Vector4 w) {
            return Matrix4x4{{x, y, z, w}};
        })
        .Property("inverse", &Matrix4x4::Inverse)
        .Property("transpose", &Matrix4x4::Transpose)
        .StaticProperty("identity", &Get<Matrix4x4::Identity>)
        .StaticMethod("TRS", &Matrix4x4::TRS)
        .StaticMethod("Scale", &Matrix4x4::Scale)
        .StaticMethod("Ortho", &Matrix4x4::Ortho)
        .StaticMethod("Perspective", &Matrix4x4::Perspective)
        .Method("GetColumn", &Matrix4x4::GetColumn)
        .Method("GetRow", &Matrix4x4::GetRow)
        .Method("SetRow", &Matrix4x4::SetRow)
        .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint)
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector)
        .Operator("*", [](Matrix4x4 a, Matrix4x4 b) { return a * b; });
}

void DescribeColor(TypeBuilder<Color>& type) {
    DescribeArithmetic(type);
    DescribeChannels(type);
    // The 1 matches the default alpha of the constructor in `Color`; keep the two in step.
    type.Constructor<float, float, float, float>({1})
        .Factory([](Color32 bytes) -> Color { return bytes; })
        .Operator("*", [](Color a, Color b) { return a * b; })
        .StaticProperty("clear", &Get<Color::Clear>)
        .StaticProperty("black", &Get<Color::Black>)
        .StaticProperty("white", &Get<Color::White>)
        .StaticProperty("gray", &Get<Color::Gray>)
        .StaticProperty("red", &Get<Color::Red>)
        .StaticProperty("green", &Get<Color::Green>)
        .StaticProperty("blue", &Get<Color::Blue>)
        .StaticProperty("yellow", &Get<Color::Yellow>)
        .StaticProperty("cyan", &Get<Color::Cyan>)
        .StaticProperty("magenta", &Get<Color::Magenta>);
}

// `Color32` declares no arithmetic operators, so only equality and the channels are shared with
// `Color`. Making one from a `Color` clamps and rounds each channel: 0.5 becomes 128, and 2
// becomes 255.
void DescribeColor32(TypeBuilder<Color32>& type) {
    DescribeEquality(type);
    DescribeChannels(type);
    type.Constructor<uint8_t, uint8_t, uint8_t, uint8_t>({255}).Constructor<Color>();
}

void DescribeRect(TypeBuilder<Rect>& type) {
    DescribeEquality(type);
    type.Constructor<float, float, float, float>()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("xMin", &Rect::XMin, &Rect::SetXMin)
        .Property("yMin", &Rect::YMin, &Rect::SetYMin)
        .Property("xMax", &Rect::XMax, &Rect::SetXMax)
        .Property("yMax", &Rect::YMax, &Rect::SetYMax)
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps);
}

void DescribeBounds(TypeBuilder<Bounds>& type) {
    DescribeEquality(type);
    // The second vector is the full size, while the `extents` field is half of it: a size of (2,
    // 2, 2) gives extents of (1, 1, 1).
    type.Constructor<Vector3, Vector3>()
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .Property("size", &Bounds::Size)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Method("Contains", &Bounds::Contains)
        .Method("Intersects", &Bounds::Intersects)
        .Method("IntersectRay", &Bounds::IntersectRay)
        .Method("Encapsulate", Overload<Vector3>(&Bounds::Encapsulate))
        .Method("Encapsulate", Overload<Bounds>(&Bounds::Encapsulate));
}

void DescribeRay(TypeBuilder<Ray>& type) {
    type.Constructor<Vector3, Vector3>()
        .Field("origin", &Ray::origin)
        .Field("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint);
}

void DescribePlane(TypeBuilder<Plane>& type) {
    // Both constructors take a normal first; only the type of the second argument, a vector or a
    // float, tells them apart.
    type.Constructor<Vector3, Vector3>()
        .Constructor<Vector3, float>()
        .Field("normal", &Plane::normal)
        .Field("distance", &Plane::distance)
        .Method("GetDistanceToPoint", &Plane::GetDistanceToPoint)
        .Method("Raycast", &Plane::Raycast);
}

void DescribeKeyframe(TypeBuilder<Keyframe>& type) {
    // The arguments follow the order of the struct's fields: time, value, incoming slope, outgoing
    // slope. The two zeros match the defaults of the slopes, so a key made from a time and a value
    // alone is flat on both sides.
    type.Constructor<float, float, float, float>({0, 0})
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

// Has no data; it exists to give free functions a type to be registered under.
struct MathFunctions {
    static void Describe(TypeBuilder<MathFunctions>& type) {
        // A template has no address until its type is fixed, so this enters the float version
        // alone.
        type.StaticMethod("Clamp", &math::Clamp<float>)
            .StaticMethod("Clamp01", &math::Clamp01)
            .StaticMethod("Lerp", &math::Lerp)
            .StaticMethod("InverseLerp", &math::InverseLerp)
            .StaticMethod("Approximately", &math::Approximately)
            .StaticMethod("Round", &math::Round)
            .StaticMethod("Repeat", &math::Repeat)
            .StaticMethod("PingPong", &math::PingPong)
            .StaticMethod("DeltaAngle", &math::DeltaAngle)
            .StaticMethod("LerpAngle", &math::LerpAngle)
            .StaticMethod("MoveTowards", &math::MoveTowards)
            .StaticMethod("SmoothStep", &math::SmoothStep);
    }
};

struct RandomFunctions {
    static void Describe(TypeBuilder<RandomFunctions>& type) {
        // A script's numbers don't say whether they are meant as integers, so the two ranges have two names.
        type.StaticMethod("Seed", &random::Seed)
            .StaticMethod("Range", Overload<float, float>(&random::Range))
            .StaticMethod("RangeInt", Overload<int32_t, int32_t>(&random::Range))
            .StaticProperty("value", &random::Value)
            .StaticProperty("insideUnitCircle", &random::InsideUnitCircle)
            .StaticProperty("insideUnitSphere", &random::InsideUnitSphere)
            .StaticProperty("onUnitSphere", &random::OnUnitSphere);
    }
};

}  // namespace

void RegisterMathTypes() {
    Register<Vector2>("Engine.Vector2", DescribeVector2);
    Register<Vector3>("Engine.Vector3", DescribeVector3);
    Register<Vector4>("Engine.Vector4", DescribeVector4);
    Register<Quaternion>("Engine.Quaternion", DescribeQuaternion);
    Register<Matrix4x4>("Engine.Matrix4x4", DescribeMatrix);
    Register<Color>("Engine.Color", DescribeColor);
    Register<Color32>("Engine.Color32", DescribeColor32);
    Register<Rect>("Engine.Rect", DescribeRect);
    Register<Bounds>("Engine.Bounds", DescribeBounds);
    Register<Ray>("Engine.Ray", DescribeRay);
    Register<Plane>("Engine.Plane", DescribePlane);
    Register<Keyframe>("Engine.Keyframe", DescribeKeyframe);
    // No describing function is passed from here on, because these classes have a static
    // `Describe`. For the curve, that also gives access to its private members.
    Register<AnimationCurve>("Engine.AnimationCurve");
    Register<MathFunctions>("Engine.Math");
    Register<RandomFunctions>("Engine.Random");
    // The names are listed by hand, so a value added to `CurveWrap` needs an entry here as well.
    RegisterEnum<CurveWrap>(
        "Engine.CurveWrap",
        {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}});
}

}  // namespace zorva::engine
