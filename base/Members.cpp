/*
 * Chooses among overloads and runs members on Values. SelectOverload scores each candidate from
 * the shapes of the arguments, without reading them, and keeps the best. Get, Set and Invoke then
 * resolve the instance with SelfOf, lay the arguments out in a ValueFrame, run the invoker and,
 * except for Set, take the result from the frame.
 */
#include <algorithm>

#include "base/Type.h"

namespace zorva {
namespace {

using Wanted = TypeRef::Kind;
using Given = Value::Kind;

// How well an argument fits a parameter. An overload's score is the sum over its arguments.
constexpr int noFit = -1;
constexpr int anything = 1;
constexpr int converted = 2;
constexpr int close = 3;
// Lies well above `close` to leave room for the steps that FitOfInstance takes off for each base
// class.
constexpr int exact = 20;

// A bool takes an absent argument, but weakly. Other by-value kinds need to be optional for that.
int FitOfAbsent(const TypeRef& wanted) {
    if (wanted.kind == Wanted::Bool) return anything;
    const bool isByValue = wanted.kind == Wanted::Integer || wanted.kind == Wanted::Float ||
                           wanted.kind == Wanted::Double || wanted.kind == Wanted::Enum ||
                           wanted.kind == Wanted::Struct;
    return isByValue && !wanted.isOptional ? noFit : converted;
}

// A 5 scores 20 for an integer and 3 for a double, while 5.5 scores 2 and 20. So the overload that
// keeps the number as it is wins, and an enum never takes a fraction.
int FitOfNumber(const Frame::Shape& given, const TypeRef& wanted) {
    switch (wanted.kind) {
        case Wanted::Integer: return given.isWhole ? exact : converted;
        case Wanted::Enum: return given.isWhole ? close : noFit;
        case Wanted::Float:
        case Wanted::Double: return given.isWhole ? close : exact;
        default: return noFit;
    }
}

int FitOfInstance(const Frame::Shape& given, const TypeRef& wanted) {
    const bool isContainer = wanted.kind == Wanted::List || wanted.kind == Wanted::Sequence;
    // The test for null keeps an argument of unknown type from matching a slot that is itself
    // still null.
    if (isContainer && given.type && given.type == typeSlot<TypedList>) return close;
    if (given.isScriptTable && (isContainer || wanted.kind == Wanted::Table || wanted.kind == Wanted::Map))
        return converted;
    if (wanted.kind != Wanted::Object && wanted.kind != Wanted::Struct) return noFit;
    if (!given.type || !wanted.GetType()) return converted;  // Only reading it can tell.

    int fit = exact;
    // The nearest class wins: the class itself scores 20, its base 19, the next 18, and so on down
    // to 3, which is still a fit.
    for (const Type* type = given.type; type; type = type->Base(), fit = std::max(fit - 1, close)) {
        if (type == wanted.GetType()) return fit;
    }
    return noFit;
}

int Fit(const Frame::Shape& given, const TypeRef& wanted) {
    // Comes before the switch so that absent arguments get this low score too, and any overload
    // with an exact match is preferred.
    if (wanted.kind == Wanted::Any || wanted.kind == Wanted::Rest) return anything;
    switch (given.kind) {
        case Given::Absent: return FitOfAbsent(wanted);
        case Given::Bool: return wanted.kind == Wanted::Bool ? exact : noFit;
        case Given::Text:
            if (wanted.kind == Wanted::Bytes || wanted.kind == Wanted::Enum) return converted;
            return wanted.kind == Wanted::Text ? exact : noFit;
        case Given::Bytes: return wanted.kind == Wanted::Bytes ? exact : noFit;
        case Given::List: return wanted.kind == Wanted::List ? exact : wanted.kind == Wanted::Sequence ? close : noFit;
        case Given::Table: return wanted.kind == Wanted::Table ? exact : wanted.kind == Wanted::Map ? close : noFit;
        case Given::Callback: return wanted.kind == Wanted::Callback ? exact : FitOfInstance(given, wanted);
        case Given::Object: return FitOfInstance(given, wanted);
        default: return FitOfNumber(given, wanted);
    }
}

int Score(const MethodInfo& method, const Frame& frame) {
    const auto& parameters = method.parameters;
    const bool takesRest = !parameters.empty() && parameters.back()->kind == Wanted::Rest;
    // A rest parameter may receive nothing, so it counts as one argument already given.
    if (frame.Count() + takesRest < method.RequiredCount()) return noFit;
    if (frame.Count() > parameters.size() && !takesRest) return noFit;

    // The point for a full argument list only breaks ties, because fits count double. For a single
    // argument 5, f(int) scores 1 + 40 and f(int, int = 0) scores 40.
    int score = frame.Count() == parameters.size() && !takesRest;
    for (size_t index = 0; index < std::min(frame.Count(), parameters.size()); ++index) {
        const int fit = Fit(frame.ShapeOf(index), *parameters[index]);
        if (fit == noFit) return noFit;
        score += 2 * fit;
    }
    return score;
}

[[noreturn]] void ThrowNoOverload(const Overloads& overloads, const Frame& frame) {
    std::vector<std::string> given, offered;
    for (size_t index = 0; index < frame.Count(); ++index) given.push_back(frame.NameOf(index));
    for (const MethodInfo* method : overloads) offered.push_back(method->Describe());
    Throw<CastError>("got ({}), expected {}", Join(given, ", "), Join(offered, " or "));
}

}  // namespace

const MethodInfo& SelectOverload(const Overloads& overloads, const Frame& frame) {
    const MethodInfo* best = nullptr;
    int bestScore = noFit;
    for (const MethodInfo* method : overloads) {
        const int score = Score(*method, frame);
        // On a tie the overload listed first stays. Starting from noFit also skips the ones that
        // do not fit, yet admits a score of 0, which a call without arguments gets when all
        // parameters have defaults.
        if (score <= bestScore) continue;
        best = method;
        bestScore = score;
    }
    if (!best) ThrowNoOverload(overloads, frame);
    return *best;
}

void* MemberInfo::SelfOf(const Value& instance) const {
    if (isStatic) return nullptr;
    Object* object = instance.AsObject();
    if (!object) Throw<NullError>("{}.{} needs an instance", owner->Name(), name);
    if (!object->GetType().Is(*owner)) Throw<CastError>("Expected {}, got {}", owner->Name(), instance.KindName());
    // A struct's invoker works on the data in the box, not on the box. The cast relies on the
    // class check above.
    return owner->GetKind() == Type::Kind::Struct ? static_cast<Box*>(object)->Data() : object;
}

Value PropertyInfo::Get(const Value& instance) const {
    if (!getter) Throw<StateError>("{}.{} is write-only", owner->Name(), name);
    ValueFrame frame;
    getter(SelfOf(instance), frame);
    return frame.TakeResult();
}

void PropertyInfo::Set(const Value& instance, const Value& value) const {
    if (!setter) Throw<StateError>("{}.{} is read-only", owner->Name(), name);
    const Value* const argument = &value;
    ValueFrame frame({&argument, 1});
    setter(SelfOf(instance), frame);
}

Value MethodInfo::Invoke(const Value& instance, Arguments arguments) const {
    // Declared outside the branch because `arguments` may point into it until the invoker has run.
    std::array<const Value*, 24> completed;
    // Fills the tail from the defaults, which belong to the last parameters. With three
    // parameters, one of them required, and two arguments given, index 2 takes defaults[1]. With
    // too few arguments nothing is filled in, and the missing ones read as absent. At throws when
    // a method to be completed has more than 24 parameters.
    if (arguments.size() >= RequiredCount() && arguments.size() < parameters.size()) {
        for (size_t index = 0; index < parameters.size(); ++index) {
            At(completed, index) = index < arguments.size() ? arguments[index] : &defaults[index - RequiredCount()];
        }
        arguments = Arguments(completed).first(parameters.size());
    }
    ValueFrame frame(arguments);
    invoker(SelfOf(instance), frame);
    return frame.TakeResult();
}

std::string MethodInfo::Describe() const {
    std::vector<std::string> names;
    for (const TypeRef* parameter : parameters) names.push_back(parameter->Name());
    return fmt::format("{}({})", name, Join(names, ", "));
}

}  // namespace zorva
