/*
 * Hands scripts the unpacked tile configuration together with the parsed JSON of a second file,
 * and lends them the stream copying of the log uploader.
 */
#include "world/map/WorldMapData.h"

#include "base/TypeBuilder.h"
#include "core/codecs/LZCompresser.h"
#include "engine/Engine.h"
#include "platform/telemetry/LogUpLoadManager.h"
#include "resources/AssetManager.h"
#include "scripting/host/ScriptData.h"

namespace zorva {

void WorldMapData::Describe(TypeBuilder<WorldMapData>& type) {
    type.StaticProperty("instance", &instance)
        .Method("InitData", &WorldMapData::InitData)
        .Method("LoadTileConfigData", &WorldMapData::LoadTileConfigData)
        .StaticMethod("CopyStream", &CopyStream);
}

WorldMapData& WorldMapData::instance() {
    return engine::Engine::Get<WorldMapData>();
}

ListPtr WorldMapData::LoadTileConfigData(const Value& /*tileFileUrl*/, std::string_view tileTexFileUrl) {
    constexpr std::string_view TileConfigPath = "Scenes/WorldMap/config/client_slg1.txt";
    const BytesPtr packed = AssetManager::LoadTextFileByteSync(TileConfigPath);
    if (!packed) Throw<IoError>("The tile configuration \"{}\" can't be read", TileConfigPath);
    // A missing second file is no error, unlike a missing configuration: its entry becomes an
    // empty value, so the list has two entries either way and scripts can rely on their places.
    const std::optional<std::string> json = AssetManager::LoadTextFileStringSync(tileTexFileUrl);
    return MakeList(
        {MakeBytes(LZCompresser::DecompressForByte(*packed)), json ? ScriptData::GetJsonData(*json) : Value()});
}

void WorldMapData::CopyStream(ByteStream& input, ByteStream& output) {
    LogUpLoadManager::CopyStream(input, output);
}

}  // namespace zorva
