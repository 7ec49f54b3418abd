#pragma once

#include <cstring>

#include "base/Type.h"

// For source files only: a header forward-declares TypeBuilder through Object.h.
namespace zorva {

namespace detail {

/// Keeps a function or a member pointer in the `target` bytes of an Invoker or a PlainField.
template <class Holder, class Target>
void SetTarget(Holder& holder, Target target) {
    static_assert(sizeof target <= sizeof holder.target && std::is_trivially_copyable_v<Target>);
    std::memcpy(holder.target, &target, sizeof target);
}

template <class Target, class Holder>
Target TargetOf(const Holder& holder) {
    Target target;
    std::memcpy(&target, holder.target, sizeof target);
    return target;
}

template <class Target>
Invoker MakeInvoker(Target target, decltype(Invoker::run) run) {
    Invoker invoker{run};
    SetTarget(invoker, target);
    return invoker;
}

template <class T>
T& SelfAs(void* self) {
    if constexpr (std::derived_from<T, Object>) {
        return *static_cast<T*>(static_cast<Object*>(self));
    } else {
        return *static_cast<T*>(self);
    }
}

/// A function in the form in which the registry keeps it.
struct Bound {
    template <class Signature>
    Bound(Signature, Invoker invoker)
        : inputs(Signature::inputs),
          outputs(Signature::outputs),
          result(&Convert<typename Signature::BareResult>::type),
          invoker(invoker) {}

    std::span<const TypeRef* const> inputs;
    std::span<const TypeRef* const> outputs;
    const TypeRef* result;
    Invoker invoker;
};

template <class Result, class... Parameters>
Bound BindStatic(Result (*function)(Parameters...)) {
    using Called = Signature<Result, Parameters...>;
    return {Called(), MakeInvoker(function, [](const Invoker& invoker, void*, Frame& frame) {
                Called::Call(frame, TargetOf<Result (*)(Parameters...)>(invoker));
            })};
}

template <class T, class Member, class Class>
Bound BindInstance(Member Class::*method) {
    using Called = SignatureFor<Member Class::*>;
    return {
        Called(), MakeInvoker(method, [](const Invoker& invoker, void* self, Frame& frame) {
            Called::Call(frame, [&](auto&&... values) -> decltype(auto) {
                return (SelfAs<T>(self).*TargetOf<Member Class::*>(invoker))(std::forward<decltype(values)>(values)...);
            });
        })};
}

template <class T, class Result, class Self, class... Parameters>
Bound BindInstance(Result (*function)(Self&, Parameters...)) {
    using Called = Signature<Result, Parameters...>;
    return {Called(), MakeInvoker(function, [](const Invoker& invoker, void* self, Frame& frame) {
                Called::Call(frame, [&](auto&&... values) -> decltype(auto) {
                    const auto target = TargetOf<Result (*)(Self&, Parameters...)>(invoker);
                    return target(SelfAs<T>(self), std::forward<decltype(values)>(values)...);
                });
            })};
}

/// Lambdas become function pointers, so that those with one signature share their calling code.
template <class Function>
auto Decay(Function function) {
    if constexpr (std::is_class_v<Function>) {
        return +function;
    } else {
        return function;
    }
}

template <class T>
concept LiveVector = std::same_as<T, std::vector<typename T::value_type>> && !SharedContainer<T>;

/// `owner` is null for a static field.
template <class Field>
void PushField(Frame& frame, const Object* owner, Field& field) {
    if constexpr (LiveVector<Field>) {
        frame.PushValue(std::make_shared<VectorList<typename Field::value_type>>(owner, field));
    } else {
        Convert<std::remove_const_t<Field>>::Push(frame, field);
    }
}

template <class Field>
constexpr PlainField::Kind plainKind = std::is_same_v<Field, bool>          ? PlainField::Kind::Bool
                                       : std::is_same_v<Field, int32_t>     ? PlainField::Kind::Int32
                                       : std::is_same_v<Field, float>       ? PlainField::Kind::Float
                                       : std::is_same_v<Field, double>      ? PlainField::Kind::Double
                                       : std::is_same_v<Field, std::string> ? PlainField::Kind::String
                                                                            : PlainField::Kind::None;

template <class Field>
concept Assignable =
    std::is_copy_assignable_v<Field> && !std::same_as<Field, std::string_view> && !std::same_as<Field, const char*>;

}  // namespace detail

/// The half of TypeBuilder that does not depend on the class.
class TypeBuilderBase {
public:
    using Enumerator = std::pair<std::string_view, Value>;

    static const Type& AddEnum(std::string_view name, std::span<const Enumerator> enumerators, bool isFlags);

protected:
    struct Traits {
        Type::Kind kind;
        const std::type_info* native = nullptr;
        bool isTrivial = false;
        Object* (*create)() = nullptr;
        bool (*isInstance)(const Object*) = nullptr;
    };

    TypeBuilderBase(std::string_view name, const Traits& traits);
    explicit TypeBuilderBase(const Type& registered) : type(const_cast<Type&>(registered)) {}

    void SetBase(const Type* const* slot);
    void AddMethod(std::string_view name, bool isStatic, const detail::Bound& bound,
                   std::initializer_list<Value> defaults);
    void AddField(std::string_view name, bool isStatic, const TypeRef& fieldType, Invoker getter, Invoker setter,
                  PlainField plain = {});
    void AddProperty(std::string_view name, bool isStatic, const detail::Bound& getter, Invoker setter);
    void AddConstant(std::string_view name, Value value);
    void SetLastStored(bool isStored);
    void HideLast();
    void NameLast(std::initializer_list<std::string_view> names);

    Type& type;

private:
    MemberInfo* last = nullptr;
    MethodInfo* lastMethod = nullptr;
};

/// Lists the members of T, in its `static void Describe(TypeBuilder<T>&)`. T derives from Object, or is a struct that
/// is copied, or has static members only.
///
/// Where a method is asked for, a lambda without captures whose first parameter is `T&` serves too. Parameters and
/// results are whatever Convert knows. A non-const reference to a number, text or struct is an out-parameter.
template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    explicit TypeBuilder(std::string_view name) : TypeBuilderBase(name, TraitsOfClass()) { typeSlot<T> = &type; }
    /// Goes on with T's list.
    TypeBuilder() : TypeBuilderBase(TypeOf<T>()) {}

    /// The nearest registered base class; it may be registered later.
    template <class B>
    requires std::derived_from<T, B> TypeBuilder& Base() {
        SetBase(&typeSlot<B>);
        return *this;
    }

    /// A constructor that scripts may call; the new object is shared. `defaults` are those of the last parameters.
    template <class... Parameters>
    TypeBuilder& Constructor(std::initializer_list<Value> defaults = {}) {
        return StaticMethod(Type::constructorName, &Construct<Parameters...>, defaults);
    }

    /// A constructor that is a function which gives the new instance.
    template <class Function>
    TypeBuilder& Factory(Function function, std::initializer_list<Value> defaults = {}) {
        return StaticMethod(Type::constructorName, function, defaults);
    }

    /// A data member. It is stored; a std::vector member of an object reads as a live list.
    template <class Member, class Class>
    TypeBuilder& Field(std::string_view name, Member Class::*field) {
        static_assert(!std::is_function_v<Member>);
        using Pointer = Member Class::*;
        const Invoker getter = detail::MakeInvoker(field, [](const Invoker& invoker, void* self, Frame& frame) {
            Member& member = detail::SelfAs<T>(self).*detail::TargetOf<Pointer>(invoker);
            if constexpr (isObject) {
                detail::PushField(frame, static_cast<Object*>(self), member);
            } else {
                Convert<std::remove_const_t<Member>>::Push(frame, member);
            }
        });
        Invoker setter;
        if constexpr (detail::Assignable<Member>) {
            setter = detail::MakeInvoker(field, [](const Invoker& invoker, void* self, Frame& frame) {
                detail::SelfAs<T>(self).*detail::TargetOf<Pointer>(invoker) = Convert<Member>::Read(frame, 0);
            });
        }
        PlainField plain{detail::plainKind<std::remove_const_t<Member>>};
        if (plain) {
            detail::SetTarget(plain, field);
            plain.locate = [](const PlainField& located, void* self) -> void* {
                return const_cast<std::remove_const_t<Member>*>(
                    &(detail::SelfAs<T>(self).*detail::TargetOf<Pointer>(located)));
            };
        }
        AddField(name, false, Convert<std::remove_const_t<Member>>::type, getter, setter, plain);
        return *this;
    }

    template <class Member>
    TypeBuilder& StaticField(std::string_view name, Member* field) {
        const Invoker getter = detail::MakeInvoker(field, [](const Invoker& invoker, void*, Frame& frame) {
            detail::PushField(frame, nullptr, *detail::TargetOf<Member*>(invoker));
        });
        Invoker setter;
        if constexpr (detail::Assignable<Member>) {
            setter = detail::MakeInvoker(field, [](const Invoker& invoker, void*, Frame& frame) {
                *detail::TargetOf<Member*>(invoker) = Convert<Member>::Read(frame, 0);
            });
        }
        AddField(name, true, Convert<std::remove_const_t<Member>>::type, getter, setter);
        return *this;
    }

    /// A number, bool or text that never changes. For a struct, use a StaticProperty.
    TypeBuilder& Constant(std::string_view name, Value value) {
        AddConstant(name, std::move(value));
        return *this;
    }

    /// A getter, and maybe a setter. It is not stored.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        Invoker set;
        if constexpr (!std::is_null_pointer_v<Setter>) set = detail::BindInstance<T>(detail::Decay(setter)).invoker;
        AddProperty(name, false, detail::BindInstance<T>(detail::Decay(getter)), set);
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter = nullptr) {
        Invoker set;
        if constexpr (!std::is_null_pointer_v<Setter>) set = detail::BindStatic(detail::Decay(setter)).invoker;
        AddProperty(name, true, detail::BindStatic(detail::Decay(getter)), set);
        return *this;
    }

    /// List a name again for each overload; see Overload below. `defaults` are those of the last parameters.
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, false, detail::BindInstance<T>(detail::Decay(function)), defaults);
        return *this;
    }

    template <class Function>
    TypeBuilder& StaticMethod(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, true, detail::BindStatic(detail::Decay(function)), defaults);
        return *this;
    }

    /// `instance[key]`: a method that takes the key, and maybe one that takes the key and a value.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Indexer(Getter getter, Setter setter = nullptr) {
        if constexpr (!std::is_null_pointer_v<Setter>) Method(Type::setItemName, setter);
        return Method(Type::getItemName, getter);
    }

    /// A function of both operands, or of the one, for "+", "-", "*", "/", "%", "==", "<", "<=" or "negate".
    template <class Function>
    TypeBuilder& Operator(std::string_view symbol, Function function) {
        return StaticMethod(symbol, function);
    }

    /// Templates set the property just listed, and clones copy it.
    TypeBuilder& Stored() {
        SetLastStored(true);
        return *this;
    }

    /// The field just listed is run-time state, which templates and clones leave alone.
    TypeBuilder& Transient() {
        SetLastStored(false);
        return *this;
    }

    /// The member just listed is private: scripts and JSON conversion don't see it.
    TypeBuilder& Hidden() {
        HideLast();
        return *this;
    }

    /// Names the parameters of the method or constructor just listed, for the reference of the script API: one name
    /// for each parameter that takes an argument. Calls don't read them.
    template <std::convertible_to<std::string_view>... Names>
    TypeBuilder& Named(Names... names) {
        NameLast({std::string_view(names)...});
        return *this;
    }

private:
    static constexpr bool isObject = std::derived_from<T, Object>;

    template <class... Parameters>
    static auto Construct(Parameters... values) {
        if constexpr (isObject) {
            return std::make_shared<T>(std::forward<Parameters>(values)...);
        } else {
            return T(std::forward<Parameters>(values)...);
        }
    }

    static Traits TraitsOfClass() {
        Traits traits{isObject ? Type::Kind::Class : Type::Kind::Struct};
        if constexpr (isObject) {
            traits.native = &typeid(T);
            traits.isInstance = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) traits.create = []() -> Object* { return new T(); };
        } else if constexpr (std::is_copy_constructible_v<T> && !std::is_empty_v<T> && !SharedContainer<T>) {
            traits.native = &typeid(Boxed<T>);
            traits.isTrivial = std::is_trivially_copyable_v<T> && alignof(T) <= alignof(void*);
            if constexpr (std::is_default_constructible_v<T>)
                traits.create = []() -> Object* { return new Boxed<T>(T()); };
        }
        return traits;
    }
};

/// Registers T under its full dotted name, unless it is registered already. `describe` is for a class that can't have
/// a Describe of its own.
template <class T>
const Type& Register(std::string_view name, std::type_identity_t<void (*)(TypeBuilder<T>&)> describe = &T::Describe) {
    if (!typeSlot<T>) {
        TypeBuilder<T> builder(name);
        describe(builder);
    }
    return *typeSlot<T>;
}

/// Adds a higher layer's members to the registered T, once, and before anything has looked T's members up.
template <class T, void (*describe)(TypeBuilder<T>&)>
void Extend() {
    static bool isDone = false;
    if (std::exchange(isDone, true)) return;
    TypeBuilder<T> builder;
    describe(builder);
}

/// Registers an enumeration. Arguments must then be one of these enumerators, or with `isFlags` any number.
template <class Enum>
const Type& RegisterEnum(std::string_view name, std::initializer_list<TypeBuilderBase::Enumerator> enumerators,
                         bool isFlags = false) {
    if (!typeSlot<Enum>) typeSlot<Enum> = &TypeBuilderBase::AddEnum(name, enumerators, isFlags);
    return *typeSlot<Enum>;
}

/// Picks the overload of a function or a method that takes exactly these parameters.
template <class... Parameters>
struct OverloadPicker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...) const) const {
        return method;
    }
};

/// Picks one of the C++ overloads by its parameters: `Overload<int, bool>(&Window::Close)`.
template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

}  // namespace zorva
