#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"

struct Mix_Chunk;

namespace zorva::engine {

/// A named sound with the way it is played.
struct SoundEvent {
    /// Null without a sound device.
    std::shared_ptr<Mix_Chunk> samples;
    float volume = 1;
    bool loops = false;
    /// The parameter that scales the volume, from 0 to 100; empty for none.
    std::string volumeParameter;
};

/// Named sound events with their decoded sounds. On disk it is a bundle of "events.json" and the sound files that this
/// names (docs/platform.md). Any thread may use these functions.
struct SoundBank {
    static constexpr char EventsFile[] = "events.json";

    /// The bank of all the files in a folder. Throws FormatError when its events are amiss.
    static ByteArray Pack(const std::string& folder);
    /// Decoding needs the sound device to be open. Throws FormatError for a damaged bank.
    static SoundBank Parse(ByteSpan bytes, bool decodesSounds);

    OrderedMap<std::string, SoundEvent> events;
};

}  // namespace zorva::engine
