#pragma once

#include "core/codecs/BinaryStream.h"
#include "core/json/JSONNode.h"

// The binary form of a JSON tree: each node is its tag byte and its payload, a container's payload being a 32-bit count
// and the children. Malformed data throws `FormatError`.
namespace zorva::json {

void SerializeBinary(const JSONNode& node, BinaryWriter& writer);
JSONNode DeserializeBinary(BinaryReader& reader);

ByteArray SaveToBinaryStream(const JSONNode& node);
/// Creates the file's folder.
void SaveToBinaryFile(const JSONNode& node, const std::string& path);
std::string SaveToBinaryBase64(const JSONNode& node);

JSONNode LoadFromBinaryStream(ByteSpan bytes);
JSONNode LoadFromBinaryFile(const std::string& path);
JSONNode LoadFromBinaryBase64(std::string_view base64);

}  // namespace zorva::json
