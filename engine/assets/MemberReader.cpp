/*
 * Turns JSON into values of registered types and fills the stored members of objects. Read picks a
 * reader by the kind of the wanted type, and structs and inline objects come back through
 * ReadMembers, so nesting in the JSON becomes recursion here. A string where an object is wanted
 * is a reference: with "@" it goes to `findObject`, otherwise to the ImportContext. Errors pick up
 * the member, key or item on their way out, which gives the place in the file.
 */
#include "engine/assets/MemberReader.h"

#include "base/Numbers.h"
#include "base/Type.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Importer.h"
#include "engine/assets/StrictJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NamedCall.h"

namespace zorva::engine {
namespace {

using Kind = TypeRef::Kind;

constexpr const TypeRef& AnyType = Convert<Value>::type;
constexpr const TypeRef& TextType = Convert<std::string>::type;

const Type& RegisteredType(const TypeRef& type) {
    if (!type.GetType()) Throw<StateError>("{} is not a registered type", type.Name());
    return *type.GetType();
}

Value ReadEnum(const JSONNode& node, const TypeRef& type) {
    // A number is passed on without a look at the enumerators; only a name has to match one.
    if (!node.IsString()) return ExpectInteger(node);
    const Type& enumeration = RegisteredType(type);
    const int32_t* number = enumeration.Enumerators().Find(node.Value());
    if (!number) Throw<FormatError>("{} has no \"{}\"", enumeration.Name(), node.Value());
    return *number;
}

bool IsEmbedded(const TypeRef& type) {
    return type.kind == Kind::Object && type.holding == TypeRef::Holding::Embedded;
}

/// For a struct that is written as an array of arrays, like a matrix: the constructor that takes that many structs.
const MethodInfo* FindNestedConstructor(const JSONNode& node, const Type& type) {
    if (!node.IsArray() || node.Count() == 0 || !node[0].IsArray()) return nullptr;
    for (const MethodInfo* constructor : type.FindOverloads(Type::constructorName)) {
        const auto& parameters = constructor->parameters;
        // [[1, 0], [0, 1]] picks a constructor with two parameters, the first of them a struct.
        // The node is not empty, so equal counts mean that there is a first parameter to look at.
        if (std::ssize(parameters) == node.Count() && parameters[0]->kind == Kind::Struct) return constructor;
    }
    return nullptr;
}

}  // namespace

const Type& MemberReader::ReadType(const JSONNode& object) {
    ExpectObject(object);
    const std::string name = Within("type", [&] { return ExpectText(object["type"]); });
    const Type* type = Type::Find(name);
    if (!type) Throw<FormatError>("unknown class \"{}\"", name);
    return *type;
}

void MemberReader::ReadMembers(const Value& instance, const JSONNode& members) {
    const Type& type = Require(instance.AsObject()).GetType();
    for (const auto& member : ExpectObject(members).Linq()) {
        const std::string& name = member.first;
        // This key chooses the class and is read by ReadType, so it is no member.
        if (name == "type") continue;
        const PropertyInfo* property = type.FindProperty(name);
        // An unknown name is an error, so a misspelt member does not silently keep its default.
        if (!property || !property->isStored) Throw<FormatError>("{} has no stored member \"{}\"", type.Name(), name);
        Within(name, [&] { ReadMember(instance, *property, member.second); });
    }
}

void MemberReader::ReadMember(const Value& instance, const PropertyInfo& property, const JSONNode& node) {
    // Given by its members, a struct or an embedded object keeps those that are left out.
    const bool isFilledIn = node.IsObject() && (property.type->kind == Kind::Struct || IsEmbedded(*property.type));
    const Value present = isFilledIn ? property.Get(instance) : Value();
    // Absent covers two cases: the node is not filled in member by member, or it is but there is
    // no object yet. Both build a new value.
    if (present.IsAbsent()) return property.Set(instance, Read(node, *property.type));
    ReadMembers(present, node);
    // Get may have given a copy, so the changed value is written back. A member without a setter
    // relies on Get giving the thing itself.
    if (property.setter) property.Set(instance, present);
}

Value MemberReader::ReadKey(const JSONNode& object, std::string_view key, const TypeRef& type) {
    return Within(key, [&] { return Read(object[key], type); });
}

Value MemberReader::Read(const JSONNode& node, const TypeRef& type) {
    // Null for other kinds goes on to their own readers, which decide whether to accept it.
    if (node == nullptr && (type.isOptional || type.kind == Kind::Object || type.kind == Kind::Callback)) return {};
    switch (type.kind) {
        case Kind::Bool: return ExpectBool(node);
        case Kind::Integer: return ExpectInteger(node);
        case Kind::Float:
        case Kind::Double: return ExpectNumber(node);
        case Kind::Text:
        case Kind::Bytes: return ExpectText(node);
        case Kind::Enum: return ReadEnum(node, type);
        case Kind::Struct: return ReadStruct(node, RegisteredType(type));
        case Kind::Object: return ReadObject(node, type);
        case Kind::Callback: return ReadCallback(node);
        case Kind::Sequence: return ReadSequence(node, *type.element);
        case Kind::List: return ReadSequence(node, AnyType);
        case Kind::Map: return ReadMap(node, *type.key, *type.element);
        case Kind::Table: return ReadMap(node, TextType, AnyType);
        default: return ReadPlain(node);
    }
}

// Accepts three forms: an object gives members by name, an array of arrays gives the parts of a
// nested constructor, and anything else becomes constructor arguments. So [1, 2] calls a
// constructor with two arguments, and a bare 5 calls one with a single argument.
Value MemberReader::ReadStruct(const JSONNode& node, const Type& type) {
    if (node.IsObject()) {
        // Starts from a new instance, so members that are left out have its initial values, unlike
        // in ReadMember, where they keep the present ones.
        const Value box = type.CreateShared();
        ReadMembers(box, node);
        return box;
    }
    if (const MethodInfo* constructor = FindNestedConstructor(node, type)) {
        // Its size doubles as the index of the next element. The constructor was chosen to have as
        // many parameters as the node has elements.
        List parts;
        for (const TypeRef* part : constructor->parameters)
            parts.push_back(Read(node[static_cast<int>(parts.size())], *part));
        return type.Invoke({}, Type::constructorName, parts);
    }
    const Value plain = ReadPlain(node);
    return type.Invoke({}, Type::constructorName, plain.IsList() ? *plain.AsList() : List{plain});
}

Value MemberReader::ReadObject(const JSONNode& node, const TypeRef& type) {
    return node.IsString() ? ReadReference(node.Value(), RegisteredType(type)) : ReadInlineObject(node, type);
}

Value MemberReader::ReadInlineObject(const JSONNode& node, const TypeRef& type) {
    const Type& declared = RegisteredType(type);
    // "type" may name a derived class; without it the declared class is made.
    const Type& actual = ExpectObject(node).HasKey("type") ? ReadType(node) : declared;
    if (!actual.Is(declared)) Throw<FormatError>("{} is no {}", actual.Name(), declared.Name());

    Value instance;
    // Assets come first because they are engine objects too and would fail the next test. They are
    // adopted, so even a borrowed pointer to one will do. Other objects need a holder that keeps
    // them alive, and engine objects that are not assets cannot be written inline at all.
    if (actual.Is(TypeOf<Asset>())) {
        instance = AdoptAsset(CreateAsset(actual));
    } else if (type.holding != TypeRef::Holding::Borrowed && !actual.Is(TypeOf<EngineObject>())) {
        instance = actual.CreateShared();
    } else {
        throw FormatError("expected a reference");
    }
    ReadMembers(instance, node);
    return instance;
}

Value MemberReader::ReadReference(std::string_view reference, const Type& wanted) {
    return reference.starts_with('@') ? ReadLocalReference(reference, wanted) : file.LoadReference(reference, wanted);
}

Value MemberReader::ReadLocalReference(std::string_view reference, const Type& wanted) {
    // Without a "#" this is the length of the text. "@Panel/Button#Image" gives 13, so the
    // object's path is the 12 characters after the "@" and the component is "Image"; "@Panel"
    // gives 6 and the path "Panel".
    const size_t hash = std::min(reference.find('#'), reference.size());
    GameObject* object = findObject ? findObject(reference.substr(1, hash - 1)) : nullptr;
    if (!object) Throw<FormatError>("there is no object at \"{}\"", reference);
    EngineObject* found = object;
    if (hash < reference.size()) found = object->FindComponent(reference.substr(hash + 1));
    // PickAsset skips null, so a missing component ends in the error below. It also lets "@Panel"
    // stand for a component of that object when the member wants one.
    found = PickAsset({found}, &wanted);
    if (!found) Throw<FormatError>("\"{}\" names no {}", reference, wanted.Name());
    return found;
}

Value MemberReader::ReadCallback(const JSONNode& node) {
    ExpectObject(node, {"target", "method", "arguments"});
    auto* target = Read<EngineObject*>(node, "target", nullptr);
    const auto method = Read<std::string>(node, "method", "");
    // The target is also null when its reference leads to a bundle that is not open, so such a
    // callback fails the import, whereas a plain object member would just be null.
    if (!target) throw FormatError("a callback needs a target");
    // Checked by name now, so that a wrong one is reported with its place in the file and not at
    // the first call.
    if (!target->GetType().FindMethod(method)) {
        Throw<FormatError>("{} has no method \"{}\"", target->GetType().Name(), method);
    }
    // Stays without a value when the key is missing, which NamedCall can tell from an empty list.
    std::optional<List> arguments;
    if (node.HasKey("arguments")) arguments = Read<List>(node, "arguments", {});
    return std::make_shared<NamedCall>(target, method, std::move(arguments));
}

Value MemberReader::ReadSequence(const JSONNode& node, const TypeRef& element) {
    const ListPtr items = MakeList();
    for (const JSONNode& item : ExpectArray(node).Values()) {
        try {
            items->push_back(Read(item, element));
        } catch (const Error& error) {
            // The failed item has not been added, so the size is the number of items before it:
            // when the third fails, the size is 2 and the message says "item 3".
            Throw<FormatError>("item {}: {}", items->size() + 1, error.what());
        }
    }
    return items;
}

Value MemberReader::ReadMap(const JSONNode& node, const TypeRef& key, const TypeRef& element) {
    const TablePtr table = MakeTable();
    for (const std::string& name : ExpectObject(node).Keys()) {
        // JSON keys are text, so "7" becomes the number 7 in a map with integer keys. Keys of
        // other kinds stay text.
        table->Set(key.kind == Kind::Integer ? Value(ParseInt64(name)) : Value(name), ReadKey(node, name, element));
    }
    return table;
}

Value MemberReader::ReadPlain(const JSONNode& node) {
    if (node == nullptr) return {};
    if (node.IsArray()) return ReadSequence(node, AnyType);
    if (node.IsObject()) return ReadMap(node, TextType, AnyType);
    if (node.IsBoolean()) return node.AsBool();
    if (node.IsString()) return node.Value();
    const double number = node.AsDouble();
    const auto integer = SaturatingCast<int32_t>(number);
    // A whole number within 32 bits becomes an integer, even when written as 3.0. 2.5 loses its
    // fraction in the cast and 3000000000 is cut to 2147483647, so neither compares equal and both
    // stay doubles.
    return integer == number ? Value(integer) : Value(number);
}

}  // namespace zorva::engine
