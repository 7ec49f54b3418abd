#pragma once

#include "base/Value.h"

namespace zorva {

/// A value as bytes, with its exact kinds: the form of the local store's files.
///
/// It takes plain values, bytes, lists and tables, and data objects: structs and shared objects of a registered type
/// that can be created and has stored members. A typed list that is not such a member reads back as an untyped one.
/// What is referred to twice is written twice, so a cycle is an error.
struct ValueSerializer {
    /// Throws for what it does not take, such as a callback or a scene object.
    static ByteArray Serialize(const Value& value);
    /// Stops at the value's end. Throws for bytes that `Serialize` did not make.
    static Value Deserialize(ByteSpan bytes);
};

}  // namespace zorva
