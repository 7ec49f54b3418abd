/*
 * Reads and packs banks of sound events. BankReader parses the events file of a bundle and looks
 * up the sound that each event names, decoding it if asked to. Parse returns the resulting bank,
 * while Pack runs the same reading without decoding, merely as a check before it serializes the
 * folder's files.
 */
#include "engine/audio/SoundBank.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "core/files/File.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/StrictJson.h"

namespace zorva::engine {
namespace {

class BankReader {
public:
    BankReader(const BundleFile& bundle, bool decodesSounds) : bundle(bundle), decodesSounds(decodesSounds) {}

    SoundBank Read() {
        const JSONNode events = ParseStrictJson(AsText(FileNamed(SoundBank::EventsFile)));
        SoundBank bank;
        for (const auto& entry : ExpectObject(events).Linq()) {
            bank.events[entry.first] = Within(entry.first, [&] { return ReadEvent(entry.second); });
        }
        return bank;
    }

private:
    SoundEvent ReadEvent(const JSONNode& node) {
        ExpectObject(node, {"sound", "volume", "loop", "volumeParameter"});
        // "sound" is the one required key; the others keep the defaults of SoundEvent when absent.
        SoundEvent event{.samples = Decode(ExpectText(node["sound"]))};
        // Values out of range are not refused but brought to the nearest end: 1.5 becomes 1.
        if (node.HasKey("volume")) event.volume = static_cast<float>(std::clamp(ExpectNumber(node["volume"]), 0., 1.));
        if (node.HasKey("loop")) event.loops = ExpectBool(node["loop"]);
        if (node.HasKey("volumeParameter")) event.volumeParameter = ExpectText(node["volumeParameter"]);
        return event;
    }

    std::shared_ptr<Mix_Chunk> Decode(const std::string& name) {
        // Looked up even when nothing is decoded, which is how Pack notices an event whose sound
        // is missing.
        const ByteArray& file = FileNamed(name);
        // A reference into the map, so the reset below also fills the cache. Events that name the
        // same file share one chunk.
        std::shared_ptr<Mix_Chunk>& samples = decoded[name];
        if (samples || !decodesSounds) return samples;

        // SDL_TRUE lets the mixer close the stream, also when loading fails.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
        if (!chunk) Throw<FormatError>("{}: {}", name, Mix_GetError());
        // The chunk is freed when the last event that shares it is gone.
        samples.reset(chunk, Mix_FreeChunk);
        return samples;
    }

    const ByteArray& FileNamed(const std::string& name) const {
        const auto found = bundle.files.find(name);
        if (found == bundle.files.end()) Throw<FormatError>("The bank has no file \"{}\"", name);
        return found->second;
    }

    const BundleFile& bundle;
    const bool decodesSounds;
    OrderedMap<std::string, std::shared_ptr<Mix_Chunk>> decoded;
};

}  // namespace

ByteArray SoundBank::Pack(const std::string& folder) {
    BundleFile bundle{.name = std::string(Path::GetFileName(folder))};
    for (const std::string& path : Directory::GetFiles(folder)) {
        bundle.files.emplace(Path::GetFileName(path), File::ReadAllBytes(path));
    }
    // An error in the events leaves by exception here, so no bytes of a faulty bank are returned.
    Within(folder, [&] { BankReader(bundle, false).Read(); });
    return bundle.Serialize();
}

SoundBank SoundBank::Parse(ByteSpan bytes, bool decodesSounds) {
    // The reader keeps only a reference to the parsed bundle, a temporary that lives until the end
    // of this statement; Read must therefore finish within it.
    return BankReader(BundleFile::Parse(bytes), decodesSounds).Read();
}

}  // namespace zorva::engine
