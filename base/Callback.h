#pragma once

#include "base/Signature.h"

namespace zorva {

/// What a Callback calls: a C++ function, a method with its object, or a script's function. Always shared.
class Callable : public Object {
public:
    virtual Value Call(Arguments arguments) = 0;
    /// Whether calling the other one is the same as calling this one.
    virtual bool IsSame(const Callable& other) const { return Identity() == other.Identity(); }
    /// The object of a bound method, while it lives.
    virtual Object* Target() const { return nullptr; }
    virtual std::string_view MethodName() const { return {}; }
};

namespace detail {

/// A Callable around a free function or a function object.
template <class Function>
class FunctionCallable final : public Callable {
public:
    explicit FunctionCallable(Function function) : function(std::move(function)) {}

    Value Call(Arguments arguments) override {
        ValueFrame frame(arguments);
        SignatureFor<Function>::Call(frame, function);
        return frame.TakeResult();
    }

    const void* Identity() const override {
        if constexpr (std::is_pointer_v<Function>) return reinterpret_cast<const void*>(function);
        return this;
    }

private:
    Function function;
};

/// A Callable around a method of one object. Once an Object has been destroyed, a call does nothing.
template <class T, class Method>
class MethodCallable final : public Callable {
public:
    MethodCallable(T* object, Method method, std::string_view name) : object(object), method(method), name(name) {
        if constexpr (std::derived_from<T, Object>) life = HandleBase(object);
    }

    Value Call(Arguments arguments) override {
        if (life.Id() && !life) return {};
        ValueFrame frame(arguments);
        SignatureFor<Method>::Call(frame, [this](auto&&... values) -> decltype(auto) {
            return (object->*method)(std::forward<decltype(values)>(values)...);
        });
        return frame.TakeResult();
    }

    const void* Identity() const override { return life.Id() ? life.Id() : object; }
    bool IsSame(const Callable& other) const override {
        const auto* bound = dynamic_cast<const MethodCallable*>(&other);
        return bound && bound->Identity() == Identity() && bound->method == method;
    }
    Object* Target() const override { return life.GetObject(); }
    std::string_view MethodName() const override { return name; }

private:
    T* object;
    HandleBase life;
    Method method;
    std::string_view name;
};

inline const Value& Passed(const Value& value) {
    return value;
}

template <class T>
Value Passed(const T& native) {
    return ToValue(native);
}

/// Gives `call` the natives as Arguments. Those that are Values already are not copied.
template <class Call, class... Natives>
Value WithArguments(Call&& call, const Natives&... natives) {
    return [&](const auto&... values) {
        const std::array<const Value*, sizeof...(values)> addresses{&values...};
        return call(Arguments(addresses));
    }(Passed(natives)...);
}

}  // namespace detail

/// A function that native code and scripts can both give and call, and that can be compared: two are equal when they
/// are the same function, the same method of the same object, or copies of one lambda's callback.
/// A C++ function declares the parameters that it wants; further arguments are ignored and missing ones are absent.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// From a function, or a lambda whose parameters are not `auto`.
    template <class Function>
    requires(std::is_function_v<std::remove_pointer_t<Function>> || requires { &Function::operator(); })
        Callback(Function function)
        : callable(std::make_shared<detail::FunctionCallable<Function>>(std::move(function))) {}

    /// From a method. It does not keep an Object alive, and does nothing once that is destroyed; any other object must
    /// outlive it. `name`, a literal, is for those who look the method up by name.
    template <class T, class Class, class Member>
    Callback(T* object, Member Class::*method, std::string_view name = {})
        : callable(std::make_shared<detail::MethodCallable<T, Member Class::*>>(object, method, name)) {}

    template <std::derived_from<Callable> T>
    Callback(std::shared_ptr<T> callable) : callable(std::move(callable)) {}

    /// From a value that is a callback or absent; throws CastError for any other.
    template <std::same_as<Value> V>
    explicit Callback(const V& value) : callable(SharedFrom(value.template As<Callable>())) {}

    operator Value() const { return callable; }
    explicit operator bool() const { return callable != nullptr; }
    Callable* Get() const { return callable.get(); }
    bool operator==(const Callback& other) const;

    /// Throws NullError when empty. The function may clear or replace this callback while it runs.
    template <class... Natives>
    Value operator()(const Natives&... natives) const {
        return detail::WithArguments([this](Arguments arguments) { return Call(arguments); }, natives...);
    }
    Value Call(Arguments arguments) const;
    /// Calls with the items of a list as the arguments.
    Value Apply(const List& arguments) const;

private:
    std::shared_ptr<Callable> callable;
};

template <>
struct Convert<Callback> {
    static constexpr TypeRef type{TypeRef::Kind::Callback};
    static Callback Read(Frame& frame, size_t index);
    static void Push(Frame& frame, const Callback& callback) { frame.PushValue(callback); }
};

/// The items of a list as Arguments.
std::vector<const Value*> AddressesOf(const List& values);

}  // namespace zorva
