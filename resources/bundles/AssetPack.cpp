/*
 * Writes many files into one pack and later finds where each of them starts. The packer calls
 * `Serialize`; the app constructs an `AssetPack`, which reads just the index into `offsets`, and
 * the lookups then answer from that map without touching the file again.
 */
#include "resources/bundles/AssetPack.h"

#include "base/Numbers.h"
#include "core/codecs/BinaryStream.h"
#include "core/files/File.h"
#include "engine/assets/StrictJson.h"
#include "engine/device/Application.h"
#include "engine/device/Console.h"

namespace zorva {
namespace {

ByteArray ReadExactly(FileStream& file, uint64_t count) {
    // Checked before the allocation, since a damaged header can claim a huge length.
    if (count > static_cast<uint64_t>(file.Length())) throw FormatError("the index is longer than the file");
    ByteArray bytes(count);
    if (file.Read(bytes).size() != count) throw FormatError("the file is cut short");
    return bytes;
}

}  // namespace

ByteArray AssetPack::Serialize(const std::map<std::string, ByteArray>& files) {
    JSONObject index;
    uint64_t offset = 0;
    // Both loops walk the same sorted map, so the offsets match the order of the bytes: files of 3
    // and 5 bytes get offsets 0 and 3.
    for (const auto& [name, bytes] : files) {
        index.Set(name, offset);
        offset += bytes.size();
    }
    const std::string indexText = index.ToString();
    BinaryWriter pack;
    pack.Write(static_cast<uint64_t>(indexText.size()));
    pack.WriteBytes(AsBytes(indexText));
    for (const auto& [name, bytes] : files) pack.WriteBytes(bytes);
    return std::move(pack.bytes);
}

AssetPack::AssetPack(std::string_view name)
    : path(fmt::format("{}/{}{}", engine::Application::GetDataPath(), name, Suffix)) {
    try {
        if (File::Exists(path)) ReadIndex();
    } catch (const Error& error) {
        engine::Console::LogWarning(fmt::format("The asset pack {} is unreadable: {}", path, error.what()));
        // An error halfway through the index leaves the earlier entries behind, and these must go.
        offsets.clear();
    }
}

void AssetPack::ReadIndex() {
    FileStream file(path, FileStream::Mode::Read);
    const ByteArray header = ReadExactly(file, sizeof(uint64_t));
    const ByteArray indexText = ReadExactly(file, BinaryReader(header).Read<uint64_t>());
    const JSONNode index = engine::ParseStrictJson(AsText(indexText));
    for (const auto& [name, offset] : engine::ExpectObject(index).Linq()) {
        // Turns the offset into a position in the whole file: with 13 bytes of index text, offset
        // 3 becomes 8 + 13 + 3 = 24.
        offsets[name] = header.size() + indexText.size() + SaturatingCast<uint64_t>(engine::ExpectNumber(offset));
    }
}

std::optional<uint64_t> AssetPack::FindOffset(const std::string& assetName) const {
    const auto found = offsets.find(assetName);
    return found == offsets.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> AssetPack::GetAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, offset] : offsets) names.push_back(name);
    return names;
}

}  // namespace zorva
