#pragma once

#include "base/Value.h"

namespace zorva {

/// The static type of a member, a parameter or a result. Convert<T>::type is the one of the C++ type T.
struct TypeRef {
    enum class Kind : uint8_t {
        Void,
        Bool,
        Integer,
        Float,
        Double,
        Text,
        Bytes,
        Any,
        List,
        Table,
        Callback,
        Enum,
        Struct,    // Copied, and boxed inside a Value.
        Object,    // Referred to.
        Sequence,  // A typed list: a TypedList inside a Value, though a List may be given.
        Map,       // Copied to and from a Table.
        Rest,      // All remaining arguments.
    };
    /// How an Object is held: by pointer or handle, by shared_ptr, or as a member of its owner.
    enum class Holding : uint8_t { Borrowed, Shared, Embedded };

    /// The registered Enum, Struct or Object type; null when it is not registered.
    const Type* GetType() const { return slot ? *slot : nullptr; }
    /// For messages.
    std::string Name() const;

    Kind kind = Kind::Void;
    Holding holding = Holding::Borrowed;
    bool isOptional = false;  // A std::optional, which takes absent too.
    bool isUnsigned = false;
    uint32_t size = 0;  // Of an Integer or a Struct, in bytes.
    const Type* const* slot = nullptr;
    const std::type_info* native = nullptr;  // Of a Struct, or of a pointer to an Object.
    const TypeRef* key = nullptr;            // Of a Map.
    const TypeRef* element = nullptr;        // Of a Sequence or a Map.
    Value (*box)(const void*) = nullptr;     // Copies a Struct.
};

/// Where registration leaves the Type of T, so that members may name types that are registered after them.
template <class T>
inline const Type* typeSlot = nullptr;

/// A struct inside a Value.
class Box : public Object {
public:
    virtual void* Data() = 0;
    virtual const TypeRef& Content() const = 0;
};

}  // namespace zorva
