#pragma once

#include <array>
#include <utility>

#include "base/Convert.h"

// Calls a typed C++ function with the arguments of a Frame. Callback and TypeBuilder stand on this.
namespace zorva::detail {

/// Holds one argument during a call. A plain parameter is read by Convert.
template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
struct Argument {
    static constexpr const TypeRef* input = &Convert<Bare>::type;
    static constexpr const TypeRef* output = nullptr;

    Argument(Frame& frame, size_t index) : held(Convert<Bare>::Read(frame, index)) {}
    Parameter Get() { return static_cast<decltype(held)&&>(held); }
    void Finish(Frame&) {}

    decltype(Convert<Bare>::Read(std::declval<Frame&>(), 0)) held;
};

/// A handle is made here, so that a reference to it has something to refer to.
template <class T>
struct Argument<const Handle<T>&, Handle<T>> : Argument<Handle<T>> {
    using Argument<Handle<T>>::Argument;
};

/// A reference to a number, a text or a struct is an out-parameter: it takes no argument and gives another result.
template <class Bare>
requires(!std::derived_from<Bare, Object> && !SharedContainer<Bare>) struct Argument<Bare&, Bare> {
    static constexpr const TypeRef* input = nullptr;
    static constexpr const TypeRef* output = &Convert<Bare>::type;

    Argument(Frame&, size_t) {}
    Bare& Get() { return held; }
    void Finish(Frame& frame) { Convert<Bare>::Push(frame, held); }

    Bare held{};
};

/// A reference to bytes, a list or a table is the caller's own container, which must be there.
template <class Reference, SharedContainer Bare>
struct ContainerArgument {
    static constexpr const TypeRef* input = &Convert<Bare>::type;
    static constexpr const TypeRef* output = nullptr;

    ContainerArgument(Frame& frame, size_t index) : held(Convert<std::shared_ptr<Bare>>::Read(frame, index)) {
        if (!held) frame.Reject(index, *input);
    }
    Reference Get() { return *held; }
    void Finish(Frame&) {}

    std::shared_ptr<Bare> held;
};

template <class Qualified, SharedContainer Bare>
struct Argument<Qualified&, Bare> : ContainerArgument<Qualified&, Bare> {
    using ContainerArgument<Qualified&, Bare>::ContainerArgument;
};

template <>
struct Argument<ByteSpan> : ContainerArgument<ByteSpan, ByteArray> {
    using ContainerArgument::ContainerArgument;
};

/// A reference to a vector is the vector of a live list, and a copy of any other list.
template <class T>
requires(!SharedContainer<std::vector<T>>) struct Argument<std::vector<T>&, std::vector<T>> {
    using Vector = std::vector<T>;
    static constexpr const TypeRef* input = &Convert<Vector>::type;
    static constexpr const TypeRef* output = nullptr;

    Argument(Frame& frame, size_t index) : live(Convert<Vector>::ReadLive(frame, index)) {
        if (!live) copy = Convert<Vector>::Read(frame, index);
    }
    Vector& Get() { return live ? live->Items() : copy; }
    void Finish(Frame&) {}

    VectorList<T>* live;
    Vector copy;
};

template <size_t Place, class Parameter>
struct PlacedArgument : Argument<Parameter> {
    using Argument<Parameter>::Argument;
};

/// Under the undefined-behaviour sanitizer, g++ can't compare an address with null in a constant expression.
template <const TypeRef*>
inline constexpr bool IsInput = true;
template <>
inline constexpr bool IsInput<nullptr> = false;

template <class Places, class... Parameters>
struct ArgumentList;

/// Bases are built in order, so the arguments are read from left to right.
template <size_t... Place, class... Parameters>
struct ArgumentList<std::index_sequence<Place...>, Parameters...> : PlacedArgument<Place, Parameters>... {
    /// Out-parameters take no argument, so they don't count.
    static consteval size_t InputIndex([[maybe_unused]] size_t place) {
        return (size_t{0} + ... + (Place < place && IsInput<Argument<Parameters>::input>));
    }

    explicit ArgumentList([[maybe_unused]] Frame& frame)
        : PlacedArgument<Place, Parameters>(frame, InputIndex(Place))... {}

    template <class Function>
    decltype(auto) Apply(Function& function) {
        return function(PlacedArgument<Place, Parameters>::Get()...);
    }
    void Finish([[maybe_unused]] Frame& frame) { (PlacedArgument<Place, Parameters>::Finish(frame), ...); }
};

/// Calls a function with a given result and parameters through a Frame: reads the arguments, then pushes the result.
template <class Result, class... Parameters>
struct Signature {
    using BareResult = std::remove_cvref_t<Result>;

    /// The parameters' types, with null for each out-parameter.
    static constexpr std::array<const TypeRef*, sizeof...(Parameters)> inputs{Argument<Parameters>::input...};
    /// The out-parameters' types, with null for each parameter that takes an argument.
    static constexpr std::array<const TypeRef*, sizeof...(Parameters)> outputs{Argument<Parameters>::output...};

    template <class Function>
    static void Call(Frame& frame, Function&& function) {
        ArgumentList<std::index_sequence_for<Parameters...>, Parameters...> arguments(frame);
        if constexpr (std::is_void_v<Result>) {
            arguments.Apply(function);
        } else {
            Convert<BareResult>::Push(frame, arguments.Apply(function));
        }
        arguments.Finish(frame);
    }
};

template <class Result, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...) const);
template <class Lambda>
auto SignatureOf(const Lambda&) -> decltype(SignatureOf(&Lambda::operator()));

template <class Function>
using SignatureFor = decltype(SignatureOf(std::declval<Function>()));

}  // namespace zorva::detail
