#pragma once

#include <functional>
#include <string_view>

#include "base/Convert.h"
#include "core/json/JSONNode.h"

namespace zorva {
struct PropertyInfo;
}

namespace zorva::engine {

class GameObject;
class ImportContext;

/// Turns the JSON of a file into values of registered types: numbers, enumerators by name, structs, lists, curves,
/// callbacks and references. docs/engine.md has the notation. Every mismatch throws an error that names its place.
class MemberReader {
public:
    /// Gives the object at a path inside the template, or null.
    using ObjectFinder = std::function<GameObject*(std::string_view path)>;

    explicit MemberReader(ImportContext& file, ObjectFinder findObject = {})
        : file(file), findObject(std::move(findObject)) {}

    /// Sets stored members of an object, or of a boxed struct, in the order of the keys. "type" is passed over.
    void ReadMembers(const Value& instance, const JSONNode& members);

    template <class T>
    T Read(const JSONNode& node) {
        return FromValue<T>(Read(node, Convert<T>::type));
    }
    /// The value under a key, or `fallback` when there is no such key.
    template <class T>
    T Read(const JSONNode& object, std::string_view key, T fallback) {
        return object.HasKey(key) ? FromValue<T>(ReadKey(object, key, Convert<T>::type)) : fallback;
    }

    Value Read(const JSONNode& node, const TypeRef& type);

    /// The registered class that an object's "type" names.
    static const Type& ReadType(const JSONNode& object);

private:
    Value ReadKey(const JSONNode& object, std::string_view key, const TypeRef& type);
    void ReadMember(const Value& instance, const PropertyInfo& property, const JSONNode& node);
    Value ReadStruct(const JSONNode& node, const Type& type);
    Value ReadObject(const JSONNode& node, const TypeRef& type);
    Value ReadInlineObject(const JSONNode& node, const TypeRef& type);
    Value ReadReference(std::string_view reference, const Type& wanted);
    Value ReadLocalReference(std::string_view reference, const Type& wanted);
    Value ReadCallback(const JSONNode& node);
    Value ReadSequence(const JSONNode& node, const TypeRef& element);
    Value ReadMap(const JSONNode& node, const TypeRef& key, const TypeRef& element);
    Value ReadPlain(const JSONNode& node);

    ImportContext& file;
    ObjectFinder findObject;
};

}  // namespace zorva::engine
