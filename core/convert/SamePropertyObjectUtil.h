#pragma once

#include "base/Value.h"
#include "core/json/JSONCensus.h"
#include "core/json/JSONNode.h"

namespace zorva {

/// Moves data between JSON trees and tables, lists and data objects (whose members the type registry knows).
/// A missing origin or target is logged and skipped; a value that does not fit its member, and nesting beyond
/// `JSONNode::MaxDepth`, throw.
class SamePropertyObjectUtil : public Object {
public:
    static void Describe(TypeBuilder<SamePropertyObjectUtil>& type);

    /// Merges a JSON object into a table: what it does not mention stays, in nested tables and lists too.
    /// A number becomes an int32 when its text is one. Any other, a fraction included, becomes its text with
    /// `isLongToString`, and is else truncated to an int64.
    static void CopyJsonToHashtable(const JSONNode& origin, const TablePtr& target, bool isLongToString = false);
    /// The same into a table, a list, a typed list or a data object.
    static void CopyJsonValue(const JSONNode& origin, const Value& target, bool isLongToString = false);
    /// The most that copying a tree with this census into new tables and lists holds at once, beside the tree: each
    /// container with room for just what the tree holds in it, its values, and the texts and keys that are too long to
    /// lie in their value.
    static size_t CopiedBytes(const JSONCensus& census, bool isLongToString);

    /// Only untyped lists become arrays: bytes, typed lists and typed maps give {}. In tables and lists an absent value
    /// gives ""; of a data object, only the fields that hold something are written.
    static JSONNode CopyObjToJson(const Value& origin);
    static JSONNode HashtableToJson(const TablePtr& origin);
    static JSONNode ArrayToJson(const ListPtr& origin);

    /// Sets the members of a data object from the entries of the same name, converting between numbers and text.
    static void CopyHashtableToLO(const TablePtr& origin, const Value& target);
    /// A deep copy of what `ValueSerializer` takes.
    static Value CloneObject(const Value& origin);
    /// The text in ASCII; null for an empty text.
    static BytesPtr GetStringForBytes(std::string_view str);
};

/// The compact JSON text of a table, a list or a data object; "" and two warnings when it has none.
std::string ObjectToJsonString(const Value& obj);

}  // namespace zorva
