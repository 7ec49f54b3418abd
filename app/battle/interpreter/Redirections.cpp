// The binders' tables of redirections, and the two templates from which all of them are made.

#include <functional>
#include <tuple>

#include "app/battle/interpreter/ValueBinders.h"

namespace zorva::il {
namespace {

// The name becomes part of the lookup key, so it has to match the spelling used by callers of
// Invoke.
template <class T>
std::string TypeName() {
    return ClassName(typeid(T));
}

/// A plain number is read in place; a value type's slot is also released, unless `isKept`.
template <class T>
T Read(EvaluationStack& stack, Address address, bool isKept) {
    // Get leaves the slot alone for constructors, because Invoke holds copies of their slots and
    // releases them after the call. Parse releases it here, since nothing does so later for a
    // function.
    if constexpr (std::is_class_v<T>) {
        return isKept ? ValueBinder<T>::Get(stack, address) : ValueBinder<T>::Parse(stack, address);
    } else if constexpr (sizeof(T) == sizeof(int64_t)) {
        return std::bit_cast<T>(stack.Resolve(address).Wide());
    } else {
        // Four-byte numbers use the narrow field: an int as it is, a float by its bit pattern.
        // bit_cast needs equal sizes, so a smaller parameter type such as bool would need its own
        // branch.
        return std::bit_cast<T>(stack.Resolve(address).value);
    }
}

// Stores a result in the first argument's slot. The kind is set along with the bits, since the
// slot may have held something else: comparing two Fix64 values leaves an Int in place of a value
// type.
template <class T>
void Write(const T& result, EvaluationStack& stack, Address address) {
    if constexpr (std::is_class_v<T>) {
        ValueBinder<T>::Push(result, stack, address);
    } else if constexpr (sizeof(T) == sizeof(int64_t)) {
        stack[address].kind = std::integral<T> ? SlotKind::Long : SlotKind::Double;
        stack[address].SetWide(std::bit_cast<int64_t>(result));
    } else if constexpr (std::integral<T>) {
        // A bool takes this branch too, so a comparison leaves 1 or 0.
        stack[address].kind = SlotKind::Int;
        stack[address].value = result;
    } else {
        stack[address].kind = SlotKind::Float;
        stack[address].value = std::bit_cast<int32_t>(result);
    }
}

/// From the top down, since only the last entry of the object list can be dropped.
template <class First, class... Others>
std::tuple<First, Others...> ReadFrom(EvaluationStack& stack, Address first, bool areKept) {
    std::tuple<Others...> others;
    // With three arguments from slot 10 on, the calls nest up to 12 before anything is read, so
    // the reads run 12, 11, 10.
    if constexpr (sizeof...(Others) > 0) others = ReadFrom<Others...>(stack, first + 1, areKept);
    // This read has to stay in a later statement. As arguments of one call, the two reads would
    // have no fixed order.
    return std::tuple_cat(std::tuple<First>(Read<First>(stack, first, areKept)), others);
}

// Runs a static, an operator or a getter, and ignores isNewObject. With two arguments and top at
// 12, it reads slots 11 and 10, writes the result to 10 and returns 11.
template <class Operation, class... Parameters>
Address CallFunction(EvaluationStack& stack, Address top, bool) {
    const Address first = top - static_cast<Address>(sizeof...(Parameters));
    std::tuple<Parameters...> arguments;
    // Arguments become native values and their slots are released before the result is written,
    // because the result reuses the first slot.
    if constexpr (sizeof...(Parameters) > 0) arguments = ReadFrom<Parameters...>(stack, first, false);
    // Without parameters, as for get_zero, first equals top: the result takes the next slot and
    // the stack grows by one.
    Write(std::apply(Operation(), arguments), stack, first);
    return first + 1;
}

// Builds a T, then pushes it or stores it into an existing value. With two arguments and top at
// 12, a new object goes into slot 10 and the top becomes 11. Otherwise the value is written
// through slot 9 and the top becomes 9, which drops the target too.
template <class T, class... Parameters>
Address CallConstructor(EvaluationStack& stack, Address top, bool isNewObject) {
    const Address first = top - static_cast<Address>(sizeof...(Parameters));
    // ReadFrom needs at least one type, so a constructor without parameters does not compile.
    const T value = std::make_from_tuple<T>(ReadFrom<Parameters...>(stack, first, true));
    if (isNewObject) {
        ValueBinder<T>::Push(value, stack, first);
        return first + 1;
    }
    // The slot below the arguments leads to the block to fill. The block is overwritten in place,
    // so its other references see the new value.
    ValueBinder<T>::CopyValueTypeToStack(value, stack, stack.Resolve(first - 1).value);
    return first - 1;
}

/// Lists the methods of T. An operation is a function object without state.
template <class T>
class Methods {
public:
    explicit Methods(RedirectionTable& table) : table(table) {}

    // Constructor<int>() on Fix64 registers "Fix64.ctor(int): Fix64". Invoke has room to keep four
    // constructor arguments, so a longer list needs a larger array there.
    template <class... Parameters>
    Methods& Constructor() {
        table.Register({Signature<T>("ctor", {TypeName<Parameters>()...}), CallConstructor<T, Parameters...>,
                        sizeof...(Parameters), true});
        return *this;
    }

    // The operation is unnamed because its type is enough: CallFunction creates another one when
    // it runs.
    template <class... Parameters, class Operation>
    Methods& Static(std::string_view name, Operation) {
        return Add<Operation, Parameters...>(name, {TypeName<Parameters>()...});
    }

    /// A method or a getter without parameters.
    template <class Operation>
    Methods& Instance(std::string_view name, Operation) {
        // The target is read like an ordinary first argument. Listing it as "this" keeps the
        // getter apart from a static of the same name, so FixVector2 can register Magnitude both
        // ways.
        return Add<Operation, T>(name, {"this"});
    }

    /// One operator for each pair of operand types, which are listed left, right, left, right...
    template <class Left, class Right, class... Others, class Operation>
    Methods& Operator(std::string_view name, Operation operation) {
        // Takes two types and recurses on the rest: <F, F, F, int> registers (F, F) and then (F,
        // int). An odd number of types does not compile.
        Static<Left, Right>(name, operation);
        if constexpr (sizeof...(Others) > 0) Operator<Others...>(name, operation);
        return *this;
    }

    // Fix64 to double and Fix64 to int share their name and parameters. The result type alone
    // tells them apart, which is why signatures include it.
    template <class From, class To>
    Methods& Conversion() {
        return Static<From>("op_Explicit", [](From value) { return static_cast<To>(value); });
    }

    Methods& Equality() {
        return Static<T, T>("op_Equality", std::equal_to()).template Static<T, T>("op_Inequality", std::not_equal_to());
    }

private:
    // Invoke looks this text up as a whole, so changing the spacing, the separators or the order
    // of its parts changes the key of every method.
    template <class Result>
    static std::string Signature(std::string_view name, const std::vector<std::string>& parameters) {
        return fmt::format("{}.{}({}): {}", TypeName<T>(), name, Join(parameters, ", "), TypeName<Result>());
    }

    // Names arrive apart from the types because a getter lists "this" where its type would stand.
    // The result type is deduced from the operation, so the signature follows what the native
    // operator returns.
    template <class Operation, class... Parameters>
    Methods& Add(std::string_view name, const std::vector<std::string>& parameters) {
        using Result = std::invoke_result_t<Operation, Parameters...>;
        // When the signature is already registered, the earlier entry stays and this one is
        // dropped without an error.
        table.Register({Signature<Result>(name, parameters), CallFunction<Operation, Parameters...>,
                        sizeof...(Parameters), false});
        return *this;
    }

    RedirectionTable& table;
};

/// A static function as an operation.
template <auto function>
constexpr auto Call = [](auto... arguments) { return function(arguments...); };

// The vectors have these both as static functions and as members.
constexpr auto magnitude = []<class Vector>(Vector vector) { return Vector::Magnitude(vector); };
constexpr auto sqrMagnitude = []<class Vector>(Vector vector) { return Vector::SqrMagnitude(vector); };

using F = Fix64;

}  // namespace

// Lookup tries no conversions between operand types. op_LessThan accepts (Fix64, float) while
// op_LessThanOrEqual does not list it, so that call ends in the KeyError of Invoke.
template <>
void Fix64Binder::RegisterRedirections(RedirectionTable& table) {
    Methods<F>(table)
        .Constructor<int>()
        .Operator<F, F, F, int, double, F, F, double, float, F, int, F, F, float>("op_Addition", std::plus())
        .Static<F>("op_UnaryNegation", std::negate())
        .Operator<double, F, F, double, float, F, F, float, int, F, F, int, F, F>("op_Subtraction", std::minus())
        .Operator<F, double, F, float, F, F, double, F, float, F, F, int, int, F>("op_Multiply", std::multiplies())
        .Operator<double, F, F, double, int, F, F, int, F, F, float, F, F, float>("op_Division", std::divides())
        .Operator<F, F>("op_Modulus", std::modulus())
        .Operator<F, int>("op_LeftShift", [](F x, int bits) { return x << bits; })
        .Operator<F, int>("op_RightShift", [](F x, int bits) { return x >> bits; })
        .Equality()
        .Operator<F, F, F, float, F, int>("op_LessThan", std::less())
        .Operator<F, float, F, F, F, int>("op_GreaterThan", std::greater())
        .Operator<F, F, F, int>("op_LessThanOrEqual", std::less_equal())
        .Operator<F, int, F, F>("op_GreaterThanOrEqual", std::greater_equal())
        .Conversion<F, double>()
        .Conversion<double, F>()
        .Conversion<F, int>()
        .Conversion<F, float>()
        .Conversion<float, F>()
        .Conversion<F, int64_t>()
        .Conversion<int64_t, F>()
        .Static<F>("Abs", Call<F::Abs>)
        .Static<F>("Asin", Call<F::Asin>)
        .Static<F>("Atan", Call<F::Atan>)
        .Static<F, F>("Atan2", Call<F::Atan2>)
        .Static<F>("Ceiling", Call<F::Ceiling>)
        .Static<F>("Cos", Call<F::Cos>)
        .Static<F>("Floor", Call<F::Floor>)
        .Static<int64_t>("FromRaw", Call<F::FromRaw>)
        .Static<F, F>("Max", Call<F::Max>)
        .Static<F, F>("Min", Call<F::Min>)
        .Static<F, F>("Pow", Call<F::Pow>)
        .Static<F>("Sign", Call<F::Sign>)
        .Static<F>("Sin", Call<F::Sin>)
        .Static<F>("Sqrt", Call<F::Sqrt>)
        .Static<F>("Tan", Call<F::Tan>);
}

// Operand order counts as well: vector times Fix64 and Fix64 times vector are two entries.
template <>
void FixVector2Binder::RegisterRedirections(RedirectionTable& table) {
    using V = FixVector2;
    Methods<V>(table)
        .Constructor<V>()
        .Constructor<F, F>()
        .Constructor<F, int>()
        .Constructor<int, int>()
        .Operator<V, V>("op_Addition", std::plus())
        .Operator<V, V, V, int>("op_Subtraction", std::minus())
        .Operator<V, F, F, V>("op_Multiply", std::multiplies())
        .Operator<V, F>("op_Division", std::divides())
        .Equality()
        .Static<V, V>("Distance", Call<V::Distance>)
        .Static<V>("Magnitude", magnitude)
        .Static<V>("SqrMagnitude", sqrMagnitude)
        .Instance("Magnitude", magnitude);
}

template <>
void FixVector3Binder::RegisterRedirections(RedirectionTable& table) {
    using V = FixVector3;
    Methods<V>(table)
        .Constructor<V>()
        .Constructor<F, F, F>()
        .Operator<V, V>("op_Addition", std::plus())
        .Static<V>("op_UnaryNegation", std::negate())
        .Operator<V, V>("op_Subtraction", std::minus())
        .Operator<V, V, V, F, F, V>("op_Multiply", std::multiplies())
        .Operator<V, F>("op_Division", std::divides())
        .Equality()
        .Static<V, V>("Cross", Call<V::Cross>)
        .Static<V, V, V>("CrossByXY", Call<V::CrossByXY>)
        .Static<V, V>("Distance", Call<V::Distance>)
        .Static<V, V>("DistanceNoSqrt", Call<V::DistanceNoSqrt>)
        .Static<V, V>("Dot", Call<V::Dot>)
        .Static<V, V, F>("Lerp", Call<V::Lerp>)
        .Static<V>("Magnitude", magnitude)
        .Static<V>("SqrMagnitude", sqrMagnitude);
}

// get_zero and get_one need no target, so they are statics without parameters, while get_magnitude
// reads its vector as "this".
template <>
void FixVector4Binder::RegisterRedirections(RedirectionTable& table) {
    using V = FixVector4;
    Methods<V>(table)
        .Constructor<V>()
        .Constructor<F, F>()
        .Constructor<F, F, F>()
        .Constructor<F, F, F, F>()
        .Operator<V, V>("op_Addition", std::plus())
        .Static<V>("op_UnaryNegation", std::negate())
        .Operator<V, V>("op_Subtraction", std::minus())
        .Operator<F, V, V, F>("op_Multiply", std::multiplies())
        .Operator<V, F>("op_Division", std::divides())
        .Equality()
        .Static<>("get_zero", [] { return V::zero; })
        .Static<>("get_one", [] { return V::one; })
        .Instance("get_magnitude", magnitude)
        .Instance("get_normalized", [](V vector) { return vector.normalized(); })
        .Instance("get_sqrMagnitude", sqrMagnitude)
        .Static<V, V>("Distance", Call<V::Distance>)
        .Static<V, V>("Dot", Call<V::Dot>)
        .Static<V, V, F>("Lerp", Call<V::Lerp>)
        .Static<V, V, F>("LerpUnclamped", Call<V::LerpUnclamped>)
        .Static<V>("Magnitude", magnitude)
        .Static<V, V>("Max", Call<V::Max>)
        .Static<V, V>("Min", Call<V::Min>)
        .Static<V, V, F>("MoveTowards", Call<V::MoveTowards>)
        .Static<V>("Normalize", [](V vector) { return V::Normalize(vector); })
        .Static<V, V>("Project", Call<V::Project>)
        .Static<V, V>("Scale", [](V a, V b) { return V::Scale(a, b); })
        .Static<V>("SqrMagnitude", sqrMagnitude);
}

// Each signature starts with its type's name, so the four sets do not collide. Their order still
// shows in Signatures().
void RegisterValueBinders(RedirectionTable& table) {
    Fix64Binder::RegisterRedirections(table);
    FixVector2Binder::RegisterRedirections(table);
    FixVector3Binder::RegisterRedirections(table);
    FixVector4Binder::RegisterRedirections(table);
}

}  // namespace zorva::il
