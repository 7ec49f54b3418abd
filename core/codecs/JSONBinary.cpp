/*
 * Writes a JSON tree as compact bytes and reads it back, each by a recursive function that handles
 * one node and calls itself for the children. The two must agree on the order and width of every
 * field, so a change to one needs the same change in the other. The functions for streams, files
 * and Base64 wrap this pair.
 */
#include "core/codecs/JSONBinary.h"

#include "base/Errors.h"
#include "core/codecs/Base64.h"
#include "core/files/File.h"

namespace zorva::json {
namespace {

void Write(const JSONNode& node, BinaryWriter& writer, int depth) {
    if (node.Tag() == JSONNodeType::None) return;
    writer.Write(node.Tag());
    switch (node.Tag()) {
        case JSONNodeType::Array:
        case JSONNodeType::Object:
            // Limits the recursion, and with it the use of the stack; the root counts as depth 1.
            JSONNode::CheckDepth(depth);
            // An array that holds only `true` takes 7 bytes: its tag, four for the count, the
            // child's tag and one for the value.
            writer.Write<int32_t>(node.Count());
            for (const auto& [key, child] : node.Linq()) {
                // Only an object's children have keys, each written before its child.
                if (node.IsObject()) writer.WriteText(key);
                Write(child, writer, depth + 1);
            }
            break;
        case JSONNodeType::String: writer.WriteText(node.Value()); break;
        case JSONNodeType::Number: writer.Write(node.AsDouble()); break;
        case JSONNodeType::Long: writer.Write(node.AsLong()); break;
        // `BinaryNumber` excludes `bool`, so the value is written as a byte.
        case JSONNodeType::Boolean: writer.Write<uint8_t>(node.AsBool()); break;
        // A null is its tag alone.
        default: break;
    }
}

std::string NameOfUnreadable(JSONNodeType tag) {
    if (tag == JSONNodeType::None) return "None";
    return tag == JSONNodeType::Custom ? "Custom" : std::to_string(static_cast<int>(tag));
}

// Declared ahead, because it and `ReadChildren` call each other.
JSONNode Read(BinaryReader& reader, int depth);

JSONNode ReadChildren(JSONNode container, BinaryReader& reader, int depth) {
    JSONNode::CheckDepth(depth);
    // A count of zero or less gives an empty container. Nothing is reserved for the count, so one
    // that is far too large fails when the data ends.
    for (auto count = reader.Read<int32_t>(); count > 0; --count) {
        // Read in a statement of its own: the key's bytes come before the child's, and C++ does
        // not fix the order in which a call's arguments are evaluated.
        const std::string key = container.IsObject() ? reader.ReadText() : "";
        container.Add(key, Read(reader, depth + 1));
    }
    return container;
}

JSONNode Read(BinaryReader& reader, int depth) {
    // The tag is taken from the data unchecked, so it may match no enumerator; such values end in
    // the default case.
    switch (const auto tag = reader.Read<JSONNodeType>()) {
        case JSONNodeType::Array: return ReadChildren(JSONArray(), reader, depth);
        case JSONNodeType::Object: return ReadChildren(JSONObject(), reader, depth);
        case JSONNodeType::String: return JSONString(reader.ReadText());
        case JSONNodeType::Number: return JSONNumber(reader.Read<double>());
        case JSONNodeType::Long: return JSONLong(reader.Read<int64_t>());
        case JSONNodeType::Boolean: return JSONBool(reader.Read<uint8_t>() != 0);
        case JSONNodeType::NullValue: return JSONNull::CreateOrGet();
        default: throw FormatError("Error deserializing JSON. Unknown tag: " + NameOfUnreadable(tag));
    }
}

}  // namespace

void SerializeBinary(const JSONNode& node, BinaryWriter& writer) {
    Write(node, writer, 1);
}

// Leaves the reader just behind the tree, so a caller can go on with what follows it.
JSONNode DeserializeBinary(BinaryReader& reader) {
    return Read(reader, 1);
}

ByteArray SaveToBinaryStream(const JSONNode& node) {
    BinaryWriter writer;
    SerializeBinary(node, writer);
    // `bytes` is a member, which a plain return would copy.
    return std::move(writer.bytes);
}

void SaveToBinaryFile(const JSONNode& node, const std::string& path) {
    Directory::CreateParentOf(path);
    File::WriteAllBytes(path, SaveToBinaryStream(node));
}

std::string SaveToBinaryBase64(const JSONNode& node) {
    return Base64::FromBytes(SaveToBinaryStream(node));
}

JSONNode LoadFromBinaryStream(ByteSpan bytes) {
    BinaryReader reader(bytes);
    return DeserializeBinary(reader);
}

JSONNode LoadFromBinaryFile(const std::string& path) {
    return LoadFromBinaryStream(File::ReadAllBytes(path));
}

JSONNode LoadFromBinaryBase64(std::string_view base64) {
    return LoadFromBinaryStream(Base64::ToBytes(base64));
}

}  // namespace zorva::json
