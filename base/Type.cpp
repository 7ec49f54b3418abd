#include "base/Type.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const Type*> all;
    OrderedMap<std::string, const Type*> byName;
    std::unordered_map<std::type_index, const Type*> byNative;
    std::unordered_map<const std::type_info*, const Type*> resolved;  // What Type::Of has answered so far.
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // Never destroyed: threads may outlast the static destructors.
    return *registry;
}

const Type& RootType() {
    static const Type& root = Register<Object>("Object", [](TypeBuilder<Object>& type) {
        type.Method("GetType", &Object::GetType)
            .Method("ToString", &Object::ToString)
            .Method("Equals", [](const Object& object, const Value& other) { return Value(&object) == other; });
    });
    return root;
}

}  // namespace

std::string TypeRef::Name() const {
    switch (kind) {
        case Kind::Void: return "nothing";
        case Kind::Bool: return "bool";
        case Kind::Integer: return fmt::format("{}int{}", isUnsigned ? "u" : "", size * 8);
        case Kind::Float:
        case Kind::Double: return "number";
        case Kind::Text: return "text";
        case Kind::Bytes: return "bytes";
        case Kind::Any: return "any";
        case Kind::List: return "list";
        case Kind::Map:
        case Kind::Table: return "table";
        case Kind::Callback: return "function";
        case Kind::Sequence: return "list of " + element->Name();
        case Kind::Rest: return "...";
        default: return GetType() ? GetType()->Name() : native ? ClassName(*native) : "enumerator";
    }
}

void Type::Describe(TypeBuilder<Type>& type) {
    type.Property("Name", &Type::ShortName)
        .Property("FullName", &Type::Name)
        .Property("BaseType", &Type::Base)
        .Method("IsAssignableFrom", [](const Type& self, const Type& other) { return other.Is(self); })
        .StaticMethod("Find", &Type::Find);
}

Type& Type::Add(std::string_view name, Kind kind, const std::type_info* native) {
    if (!native || *native != typeid(Object)) RootType();

    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (registry.byName.Contains(name)) Throw<KeyError>("Two types are registered as {}", name);
    auto* type = new Type(name, kind);
    registry.all.push_back(type);
    registry.byName.Add(type->name, type);
    if (native) registry.byNative.emplace(*native, type);
    registry.resolved.clear();
    return *type;
}

const Type* Type::Find(std::string_view name) {
    const Type* const* type = TheRegistry().byName.Find(name);
    return type ? *type : nullptr;
}

const Type& Type::Of(const Object& object) {
    const Type& root = RootType();
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const Type*& nearest = registry.resolved[&typeid(object)];
    if (nearest) return *nearest;

    if (const auto exact = registry.byNative.find(typeid(object)); exact != registry.byNative.end()) {
        return *(nearest = exact->second);
    }
    nearest = &root;
    for (const Type* type : registry.all) {
        if (type->isInstance && type->Is(*nearest) && type->isInstance(&object)) nearest = type;
    }
    return *nearest;
}

const std::vector<const Type*>& Type::All() {
    return TheRegistry().all;
}

std::string_view Type::ShortName() const {
    return std::string_view(name).substr(name.rfind('.') + 1);
}

bool Type::Is(const Type& other) const {
    const Type* type = this;
    while (type && type != &other) type = type->Base();
    return type != nullptr;
}

std::vector<const PropertyInfo*> Type::Properties() const {
    std::vector<const PropertyInfo*> all = Base() ? Base()->Properties() : std::vector<const PropertyInfo*>();
    const auto inherited = static_cast<std::ptrdiff_t>(all.size());
    for (const PropertyInfo& property : properties) {
        const auto end = all.begin() + inherited;
        const auto hidden = std::ranges::find(all.begin(), end, property.name, &PropertyInfo::name);
        if (hidden != end) {
            *hidden = &property;
        } else {
            all.push_back(&property);
        }
    }
    return all;
}

const PropertyInfo* Type::FindProperty(std::string_view memberName) const {
    const auto own = std::ranges::find(properties, memberName, &PropertyInfo::name);
    if (own != properties.end()) return &*own;
    return Base() ? Base()->FindProperty(memberName) : nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view memberName) const {
    const auto own = std::ranges::find(methods, memberName, &MethodInfo::name);
    if (own != methods.end()) return &*own;
    return Base() && memberName != constructorName ? Base()->FindMethod(memberName) : nullptr;
}

Overloads Type::FindOverloads(std::string_view memberName) const {
    Overloads overloads;
    for (const Type* type = this; type; type = memberName == constructorName ? nullptr : type->Base()) {
        for (const MethodInfo& method : type->methods) {
            if (method.name == memberName) overloads.push_back(&method);
        }
    }
    return overloads;
}

Value Type::Invoke(const Value& instance, std::string_view memberName, const List& arguments) const {
    const Overloads overloads = FindOverloads(memberName);
    if (overloads.empty()) Throw<KeyError>("{} has no method {}", name, memberName);
    const std::vector<const Value*> addresses = AddressesOf(arguments);
    return SelectOverload(overloads, ValueFrame(addresses)).Invoke(instance, addresses);
}

std::unique_ptr<Object> Type::Create() const {
    if (!create) Throw<StateError>("{} has no default constructor", name);
    return std::unique_ptr<Object>(create());
}

Value Type::CreateShared() const {
    return std::shared_ptr<Object>(Create());
}

std::string_view Type::EnumeratorName(int32_t number) const {
    for (const auto& [enumeratorName, enumeratorNumber] : enumerators) {
        if (enumeratorNumber == number) return enumeratorName;
    }
    return {};
}

void RegisterBaseTypes() {
    Register<Type>("Type");
    Register<TypedList>("TypedList");
}

}  // namespace zorva
