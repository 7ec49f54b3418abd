#pragma once

#include <string_view>

#include "base/Value.h"

namespace zorva {

class ByteStream;

/// Reads the map's static data for the scripts, who alone know its layout. Owned by the engine.
class WorldMapData final : public Object {
public:
    static void Describe(TypeBuilder<WorldMapData>& type);
    static WorldMapData& instance();

    void InitData() {}
    /// Two entries: the decompressed bytes of the one tile configuration, whatever `tileFileUrl` says, and the JSON of
    /// `tileTexFileUrl` if there is such a file.
    ListPtr LoadTileConfigData(const Value& tileFileUrl, std::string_view tileTexFileUrl);
    /// Copies what is left of `input` to `output` and flushes it; neither stream is closed.
    static void CopyStream(ByteStream& input, ByteStream& output);
};

}  // namespace zorva
