#pragma once

#include "base/Callback.h"

namespace zorva {

/// A function or a member pointer with the code that calls it. `self` is an Object* for a class of objects, the
/// address of a struct, and unused for a static member.
struct Invoker {
    explicit operator bool() const { return run != nullptr; }
    void operator()(void* self, Frame& frame) const { run(*this, self, frame); }

    void (*run)(const Invoker&, void* self, Frame&) = nullptr;
    alignas(void*) std::byte target[2 * sizeof(void*)] = {};
};

/// What every member of a registered type has: its name, owner and visibility.
struct MemberInfo {
    std::string name;
    const Type* owner = nullptr;
    bool isStatic = false;
    bool isHidden = false;  // From scripts and JSON conversion; templates and calls by name still reach it.

    /// What an Invoker takes as `self`; throws when the value is not a live instance of the owner.
    void* SelfOf(const Value& instance) const;
};

/// A field of an instance that holds a bool, an int32, a float, a double or a std::string: a binding may read and
/// write it in place, without a frame. It keeps its own member pointer, since the getter and setter may be wrapped.
struct PlainField {
    enum class Kind : uint8_t { None, Bool, Int32, Float, Double, String };

    explicit operator bool() const { return kind != Kind::None; }
    /// The field inside `self`.
    void* In(void* self) const { return locate(*this, self); }

    Kind kind = Kind::None;
    void* (*locate)(const PlainField&, void* self) = nullptr;
    alignas(void*) std::byte target[2 * sizeof(void*)] = {};  // The member pointer.
};

/// A field, a property or a constant.
struct PropertyInfo : MemberInfo {
    /// `instance` is an object or a boxed struct, and is ignored by a static member.
    Value Get(const Value& instance) const;
    void Set(const Value& instance, const Value& value) const;

    const TypeRef* type = nullptr;
    bool isField = false;
    bool isStored = false;  // Templates set it, and clones copy it.
    Invoker getter;
    Invoker setter;  // Empty when read-only.
    PlainField plain;
    bool isConstant = false;  // Its value never changes.
};

/// One overload of a method or of a constructor.
struct MethodInfo : MemberInfo {
    Value Invoke(const Value& instance, Arguments arguments) const;
    template <class... Natives>
    Value operator()(const Value& instance, const Natives&... natives) const {
        return detail::WithArguments([&](Arguments arguments) { return Invoke(instance, arguments); }, natives...);
    }

    size_t RequiredCount() const { return parameters.size() - defaults.size(); }
    /// "Name(int32, text)", for messages.
    std::string Describe() const;

    std::vector<const TypeRef*> parameters;  // Without the out-parameters.
    List defaults;                           // Of the last parameters.
    const TypeRef* result = nullptr;
    Invoker invoker;
    // For the reference of the script API only: calls never read these.
    std::vector<const TypeRef*> outputs;      // The out-parameters, which scripts get as further results.
    std::vector<std::string> parameterNames;  // One for each parameter, or none where the class doesn't name them.
};

using Overloads = std::vector<const MethodInfo*>;

/// The overload that fits the frame's arguments best, the first listed among equals; throws CastError when none does.
const MethodInfo& SelectOverload(const Overloads& overloads, const Frame& frame);

/// What the registry knows of a class, a struct or an enumeration. Scripts, templates, cloning, calls by name and JSON
/// conversion all read this. Types are registered on the main thread before they are used, and last for good.
class Type : public Object {
public:
    enum class Kind { Class, Struct, Enum };

    // The names under which constructors, indexers and operators are listed as methods.
    static constexpr std::string_view constructorName = "new";
    static constexpr std::string_view getItemName = "get_Item";
    static constexpr std::string_view setItemName = "set_Item";

    static void Describe(TypeBuilder<Type>& type);

    /// By full dotted name; null when there is none.
    static const Type* Find(std::string_view name);
    /// The most derived registered class of an object, or the type of a boxed struct. At worst it is "Object".
    static const Type& Of(const Object& object);
    /// In order of registration.
    static const std::vector<const Type*>& All();

    const std::string& Name() const { return name; }
    /// What follows the last dot.
    std::string_view ShortName() const;
    std::string ToString() const override { return name; }
    Kind GetKind() const { return kind; }
    const Type* Base() const { return base ? *base : nullptr; }
    /// Whether this is `other` or derives from it.
    bool Is(const Type& other) const;
    /// A struct that may be copied byte by byte and needs no destructor.
    bool IsTrivial() const { return isTrivial; }

    /// This type's own members, as they were listed.
    const std::vector<PropertyInfo>& OwnProperties() const { return properties; }
    const std::vector<MethodInfo>& OwnMethods() const { return methods; }
    /// With the inherited ones first. One that a derived class lists again takes the inherited one's place.
    std::vector<const PropertyInfo*> Properties() const;

    /// These look in this type, then in its bases.
    const PropertyInfo* FindProperty(std::string_view memberName) const;
    const MethodInfo* FindMethod(std::string_view memberName) const;
    Overloads FindOverloads(std::string_view memberName) const;

    /// Calls the best overload of a method; throws KeyError when the type has none of that name.
    Value Invoke(const Value& instance, std::string_view memberName, const List& arguments = {}) const;

    /// Whether C++ can default-construct it, be that constructor listed or not.
    bool CanCreate() const { return create != nullptr; }
    /// A default object, or a default struct in its box, for the caller to own. Throws StateError when it can't.
    std::unique_ptr<Object> Create() const;
    /// The same as a shared value.
    Value CreateShared() const;

    const OrderedMap<std::string, int32_t>& Enumerators() const { return enumerators; }
    /// Empty when no enumerator has that number.
    std::string_view EnumeratorName(int32_t number) const;
    bool IsFlags() const { return isFlags; }

private:
    friend class TypeBuilderBase;

    Type(std::string_view name, Kind kind) : name(name), kind(kind) {}
    /// Enters a new type; `native` is the C++ class of its instances inside a Value, if it has one.
    static Type& Add(std::string_view name, Kind kind, const std::type_info* native);

    std::string name;
    Kind kind;
    const Type* const* base = nullptr;
    bool isTrivial = false;
    bool isFlags = false;
    Object* (*create)() = nullptr;
    bool (*isInstance)(const Object*) = nullptr;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    OrderedMap<std::string, int32_t> enumerators;
};

/// The registered type of T; throws StateError when T is not registered.
template <class T>
const Type& TypeOf() {
    if (!typeSlot<T>) Throw<StateError>("{} is not a registered type", ClassName(typeid(T)));
    return *typeSlot<T>;
}

/// Registers Object, Type and TypedList. Like every such call, it may be repeated.
void RegisterBaseTypes();

}  // namespace zorva
