#pragma once

#include <array>
#include <functional>
#include <future>
#include <vector>

#include "base/Handle.h"
#include "engine/audio/SoundBank.h"

namespace zorva::engine {

class GameObject;

enum class BankResult { Success, BankAlreadyLoaded, FileNotFound, InvalidFile };
std::string_view ToString(BankResult result);

/// Loads sound banks and plays their events. An engine service, which opens the sound device when it is first used.
/// Without a device all of it works, in silence.
class SoundEngine {
public:
    /// Names one playing of an event. 0 names none.
    using PlayingId = uint32_t;

    /// The value of a parameter that was never set.
    static constexpr float DefaultParameterValue = 100;

    static SoundEngine& Current();

    SoundEngine();
    ~SoundEngine();

    /// A failure is also logged, as a warning.
    BankResult LoadBank(const std::string& path);
    /// Reads and decodes on another thread, and calls back early in a later frame.
    void LoadBankAsync(const std::string& path, std::function<void(BankResult)> onLoaded);

    /// 0 when no loaded bank has the event. With every channel in use, the oldest sound that is no loop gives way.
    /// `object`, which may be null, selects the parameter values that apply.
    PlayingId PostEvent(std::string_view name, GameObject* object);
    void Stop(PlayingId id);
    bool IsPlaying(PlayingId id) const;
    void SetPaused(bool paused);

    /// Moves the value there evenly in unscaled time. An object's own value holds over the global one, that of null.
    void SetParameter(std::string_view name, float value, GameObject* object, float rampSeconds = 0);
    float GetParameter(std::string_view name, GameObject* object) const;

private:
    static constexpr int ChannelCount = 32;

    struct Voice {
        PlayingId id = 0;
        SoundEvent event;
        Handle<GameObject> object;
    };

    struct Ramp {
        float Now() const;

        std::string name;
        Handle<GameObject> object;
        float from;
        float to;
        double startTime;
        float seconds;
    };

    struct Load {
        std::string path;
        std::future<SoundBank> bank;
        std::function<void(BankResult)> onLoaded;
    };

    std::future<SoundBank> ReadBank(const std::string& path, std::launch policy) const;
    BankResult AddBank(const std::string& path, std::future<SoundBank> bank);
    void FinishLoads();
    const Ramp* FindRamp(std::string_view name, GameObject* object) const;
    /// -1 when that sound has ended.
    int ChannelOf(PlayingId id) const;
    int ChooseChannel() const;
    void ApplyVolume(int channel) const;

    bool hasDevice = false;
    PlayingId lastId = 0;
    OrderedMap<std::string, SoundBank> banks;  ///< By path.
    std::vector<Load> loads;
    std::array<Voice, ChannelCount> voices;
    std::vector<Ramp> ramps;
};

}  // namespace zorva::engine
