#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace zorva {

/// The root of the errors that our own code throws.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object is missing or was destroyed.
struct NullError : Error {
    using Error::Error;
};

/// An index or a length is out of range.
struct IndexError : Error {
    using Error::Error;
};

/// A key is missing from a map, or is already in it.
struct KeyError : Error {
    using Error::Error;
};

/// A value is of another kind or class than the one needed.
struct CastError : Error {
    using Error::Error;
};

/// Text or data is malformed.
struct FormatError : Error {
    using Error::Error;
};

/// A number does not fit its type.
struct OverflowError : Error {
    using Error::Error;
};

/// A division or a remainder by zero.
struct DivideByZeroError : Error {
    using Error::Error;
};

/// An argument is not one that the function takes.
struct ArgumentError : Error {
    using Error::Error;
};

/// The object is in a state in which it can't do this.
struct StateError : Error {
    using Error::Error;
};

/// A file or a connection failed.
struct IoError : Error {
    using Error::Error;
};

/// Throws an error with a formatted message, out of the caller's hot path.
template <class E, class... Args>
[[noreturn, gnu::cold, gnu::noinline]] void Throw(fmt::format_string<Args...> format, Args&&... args) {
    throw E(fmt::vformat(format, fmt::make_format_args(args...)));
}

[[noreturn, gnu::cold]] void ThrowNull(const std::type_info& missing);
[[noreturn, gnu::cold]] void ThrowIndex(int64_t index, size_t size);
[[noreturn, gnu::cold]] void ThrowCast(const std::type_info& actual, const std::type_info& wanted);

/// The class name without its namespaces, for messages.
std::string ClassName(const std::type_info& type);

/// What a pointer, smart pointer, handle or optional holds; throws when it holds nothing.
template <class Pointer>
auto& Require(Pointer&& pointer) {
    if (!pointer) [[unlikely]]
        ThrowNull(typeid(std::remove_reference_t<decltype(*pointer)>*));
    return *pointer;
}

/// Gives the index back when it lies in [0, size); throws otherwise.
inline size_t CheckIndex(int64_t index, size_t size) {
    if (static_cast<uint64_t>(index) >= size) [[unlikely]]
        ThrowIndex(index, size);
    return static_cast<size_t>(index);
}

/// An element of an array, vector, span or string; throws on a bad index.
template <class Sequence>
decltype(auto) At(Sequence&& sequence, int64_t index) {
    return sequence[CheckIndex(index, std::size(sequence))];
}

/// Casts down. Null stays null; an object of another class throws.
template <class To, class From>
To* CheckedCast(From* object) {
    To* cast = dynamic_cast<To*>(object);
    if (object && !cast) [[unlikely]]
        ThrowCast(typeid(*object), typeid(To));
    return cast;
}

}  // namespace zorva
