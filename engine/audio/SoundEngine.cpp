/*
 * Reads sound banks through futures and plays their events on a fixed set of mixer channels. Both
 * ways of loading end in AddBank, the one place that adds to the table; asynchronous loads wait in
 * a queue that the Loading phase of the frame works off. Posting an event copies it into the voice
 * whose index is its channel. Parameters are kept as ramps, and set a sound's volume when it
 * starts and again at the end of each frame.
 */
#include "engine/audio/SoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
constexpr int SamplesPerBuffer = 1024;

// Undoes the start of the subsystem when the mixer can't open, so that false leaves nothing for
// the destructor to close.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, SpeakerCount, SamplesPerBuffer) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::string_view ToString(BankResult result) {
    constexpr std::string_view names[] = {"Success", "BankAlreadyLoaded", "FileNotFound", "InvalidFile"};
    return At(names, static_cast<int>(result));
}

SoundEngine& SoundEngine::Current() {
    return Engine::Get<SoundEngine>();
}

SoundEngine::SoundEngine() : hasDevice(OpenDevice()) {
    // Registered even without a device, since banks still load then and their callbacks must run.
    Engine::Current().At(FramePhase::Loading).Add([this] { FinishLoads(); });
    if (!hasDevice) {
        Console::Log(fmt::format("There will be no sound: {}", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    Engine::Current().At(FramePhase::EndOfFrame).Add([this] {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // A ramp moves with time, so volumes that depend on a parameter are worked out anew
            // each frame. The other voices keep the volume set when they were posted.
            if (!voices[channel].event.volumeParameter.empty()) ApplyVolume(channel);
        }
    });
}

SoundEngine::~SoundEngine() {
    if (!hasDevice) return;
    // Playing stops first, as the channels still use samples that the voices and banks hold.
    // Clearing the loads then waits for reads still running on other threads, as the destructor of
    // a std::async future does.
    Mix_HaltChannel(-1);
    // Every sound is freed while the device is still open.
    loads.clear();
    voices = {};
    banks.Clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

BankResult SoundEngine::LoadBank(const std::string& path) {
    return AddBank(path, ReadBank(path, std::launch::deferred));
}

void SoundEngine::LoadBankAsync(const std::string& path, std::function<void(BankResult)> onLoaded) {
    // A bank that is already loaded is not read again: its deferred read never runs, because
    // AddBank returns before it asks the future for the bank.
    const std::launch policy = banks.Contains(path) ? std::launch::deferred : std::launch::async;
    loads.push_back({path, ReadBank(path, policy), std::move(onLoaded)});
}

std::future<SoundBank> SoundEngine::ReadBank(const std::string& path, std::launch policy) const {
    // The path and the device flag are captured as copies, so the other thread touches nothing of
    // this object.
    return std::async(policy,
                      [path, decodes = hasDevice] { return SoundBank::Parse(File::ReadAllBytes(path), decodes); });
}

BankResult SoundEngine::AddBank(const std::string& path, std::future<SoundBank> bank) {
    if (banks.Contains(path)) return BankResult::BankAlreadyLoaded;
    try {
        banks.Add(path, bank.get());
        return BankResult::Success;
    } catch (const Error& error) {
        Console::LogWarning(fmt::format("The sound bank {} was not loaded: {}", path, error.what()));
        // Looked for only after the failure, to tell a missing file from one that could not be
        // used.
        return File::Exists(path) ? BankResult::InvalidFile : BankResult::FileNotFound;
    }
}

void SoundEngine::FinishLoads() {
    // A deferred load reports `deferred` and not `timeout`, so it is finished here too. A load
    // that is still running holds back those behind it, which keeps the callbacks in the order of
    // the requests.
    while (!loads.empty() && loads.front().bank.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        // Taken out of the list before the callback runs, since the callback may start another
        // load and so change the list.
        Load load = std::move(loads.front());
        loads.erase(loads.begin());
        const BankResult result = AddBank(load.path, std::move(load.bank));
        if (load.onLoaded) load.onLoaded(result);
    }
}

SoundEngine::PlayingId SoundEngine::PostEvent(std::string_view name, GameObject* object) {
    for (const auto& [path, bank] : banks) {
        const SoundEvent* event = bank.events.Find(name);
        if (!event) continue;

        // The first bank that has the event wins. An id is given out without a device too, but no
        // voice holds it, so IsPlaying is false for it at once.
        ++lastId;
        if (hasDevice) {
            const int channel = ChooseChannel();
            voices[channel] = {lastId, *event, object};
            // Set before the sound starts, so that none of it is heard at the level left by the
            // channel's last sound.
            ApplyVolume(channel);
            Mix_PlayChannel(channel, event->samples.get(), event->loops ? -1 : 0);
        }
        return lastId;
    }
    return 0;
}

void SoundEngine::Stop(PlayingId id) {
    if (const int channel = ChannelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

bool SoundEngine::IsPlaying(PlayingId id) const {
    return ChannelOf(id) >= 0;
}

void SoundEngine::SetPaused(bool paused) {
    if (hasDevice) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

int SoundEngine::ChannelOf(PlayingId id) const {
    // A voice keeps its id after its sound has ended, so the mixer is asked as well. An unknown id
    // gives the index ChannelCount, which is turned down before it reaches Mix_Playing. 0 is
    // refused because unused voices carry it.
    const int channel = static_cast<int>(std::ranges::find(voices, id, &Voice::id) - voices.begin());
    return id != 0 && channel < ChannelCount && Mix_Playing(channel) ? channel : -1;
}

int SoundEngine::ChooseChannel() const {
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
    // Pairs compare the loop flag first, and false is less than true; among equals the lower,
    // older id is less. Of (true, 3), (false, 9) and (false, 7), the voice with id 7 gives way. A
    // loop is cut only when all voices loop.
    const auto worth = [](const Voice& voice) { return std::pair(voice.event.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(voices, {}, worth) - voices.begin());
}

void SoundEngine::ApplyVolume(int channel) const {
    const Voice& voice = voices[channel];
    // The default of 100 stands for full volume. At 50, an event volume of 0.8 becomes 0.4, and
    // 0.4 * 128 rounds to 51. Parameter values above 100 do not amplify.
    const float share = GetParameter(voice.event.volumeParameter, voice.object.get()) / DefaultParameterValue;
    const float volume = voice.event.volume * std::clamp(share, 0.0f, 1.0f);
    Mix_Volume(channel, SaturatingCast<int>(std::round(volume * MIX_MAX_VOLUME)));
}

void SoundEngine::SetParameter(std::string_view name, float value, GameObject* object, float rampSeconds) {
    if (!std::isfinite(value)) throw ArgumentError("A sound parameter must be a finite number");
    // Read before the old ramp is erased, so a change in the middle of a ramp goes on from the
    // value reached so far.
    const float from = GetParameter(name, object);
    const Handle<GameObject> owner = object;
    std::erase_if(ramps, [&](const Ramp& ramp) {
        // A handle with an id but no object belonged to an object that is gone. Dropping these
        // here keeps the list from growing with every object that ever set a parameter.
        const bool isOrphan = ramp.object.Id() && !ramp.object;
        return isOrphan || (ramp.object == owner && ramp.name == name);
    });
    ramps.push_back({std::string(name), owner, from, value, Time::GetUnscaledTimeAsDouble(), rampSeconds});
}

float SoundEngine::GetParameter(std::string_view name, GameObject* object) const {
    const Ramp* ramp = FindRamp(name, object);
    if (!ramp) ramp = FindRamp(name, nullptr);
    return ramp ? ramp->Now() : DefaultParameterValue;
}

const SoundEngine::Ramp* SoundEngine::FindRamp(std::string_view name, GameObject* object) const {
    const Handle<GameObject> owner = object;
    const auto found = std::ranges::find_if(ramps, [&](const Ramp& r) { return r.object == owner && r.name == name; });
    // Points into `ramps`, so it holds only until that list changes.
    return found == ramps.end() ? nullptr : &*found;
}

float SoundEngine::Ramp::Now() const {
    const auto elapsed = static_cast<float>(Time::GetUnscaledTimeAsDouble() - startTime);
    // With 0 seconds, the default, the target holds at once and nothing is divided by zero. From
    // 100 to 0 over 2 seconds gives 75 after half a second.
    return elapsed < seconds ? std::lerp(from, to, elapsed / seconds) : to;
}

}  // namespace zorva::engine
