#include "platform/AudioBankManager.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/audio/SoundComponents.h"
#include "engine/audio/SoundEngine.h"
#include "engine/device/Application.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"

namespace zorva {
namespace {

using namespace engine;

constexpr float RampSeconds = 1;
constexpr int IosLogin = 1;
constexpr int LoginWithoutPackagedBanks = 2;

bool IsFailure(BankResult result) {
    return result == BankResult::FileNotFound || result == BankResult::InvalidFile;
}

/// A build that reads loose files stores no sound banks, so that its sounds are silent: not a writer's mistake.
bool HasStoredBanks() {
    return !PredefineUtil::IS_RESOURCES && !PredefineUtil::IS_SCRIPT_RESOURCE;
}

}  // namespace

void AudioBankManager::Describe(TypeBuilder<AudioBankManager>& type) {
    type.Constructor<>()
        .StaticProperty("instance", [] { return &instance(); })
        .Property("wiseGameObject", &AudioBankManager::wiseGameObject)
        .Method("setGameObject", &AudioBankManager::setGameObject)
        .Method("LoadBank", &AudioBankManager::LoadBank)
        .Method("loadBankAsync", &AudioBankManager::loadBankAsync)
        .StaticMethod("LoadBankCallBack", [](const Value& /*bankId*/, const Value& /*memory*/, BankResult result,
                                             const Value& /*cookie*/) { LoadBankCallBack(result); })
        .Method("playVoice", &AudioBankManager::playVoice)
        .Method("stopVoice", &AudioBankManager::stopVoice)
        .Method("SetRTPCValue", &AudioBankManager::SetRTPCValue);
}

AudioBankManager& AudioBankManager::instance() {
    return Engine::Get<AudioBankManager>();
}

void AudioBankManager::setGameObject(GameObject* obj) {
    _gameObject = obj;
}

GameObject* AudioBankManager::wiseGameObject() const {
    return _gameObject.get();
}

void AudioBankManager::LoadBank(const std::string& name) {
    const std::string path = LocateBank(name);
    if (!path.empty() && IsFailure(SoundEngine::Current().LoadBank(path))) LogAskedFor(name);
}

void AudioBankManager::loadBankAsync(const std::string& name) {
    const std::string path = LocateBank(name);
    if (path.empty()) return;
    SoundEngine::Current().LoadBankAsync(path, [name, askedAt = LogHost::Current().CallingScript()](BankResult result) {
        if (IsFailure(result)) LogAskedFor(name, askedAt);  // Right below the engine's warning.
        LoadBankCallBack(result);
    });
}

void AudioBankManager::LoadBankCallBack(BankResult result) {
    LogManager::instance().LogNormal(fmt::format("加载Bank回调：{}", engine::ToString(result)));
}

uint32_t AudioBankManager::playVoice(std::string_view voiceEvent) {
    if (voiceEvent.empty()) return 0;
    const uint32_t playingId = SoundEngine::Current().PostEvent(voiceEvent, wiseGameObject());
    if (playingId != 0) {
        LogManager::instance().LogNormal(fmt::format("The sound event {} plays ({})", voiceEvent, playingId));
    } else if (HasStoredBanks()) {
        LogManager::instance().LogWarning(fmt::format("The sound event {} is in no loaded bank", voiceEvent));
        LogAskedFor(voiceEvent);
    }
    return playingId;
}

void AudioBankManager::stopVoice(uint32_t playingID) {
    if (playingID != 0) SoundEngine::Current().Stop(playingID);
}

void AudioBankManager::SetRTPCValue(std::string_view voiceEvent, float value) {
    if (!voiceEvent.empty()) SoundEngine::Current().SetParameter(voiceEvent, value, wiseGameObject(), RampSeconds);
}

std::string AudioBankManager::LocateBank(const std::string& name) const {
    const auto refuse = [&name](std::string_view reason) {
        LogManager::instance().LogWarning(fmt::format("The sound bank {} was not loaded: {}", name, reason));
        LogAskedFor(name);
        return std::string();
    };
    if (!_gameObject) return refuse("there is no sound object (setGameObject)");
    const auto* initializer = _gameObject->GetComponent<SoundInitializer>();
    if (!initializer) return refuse(fmt::format("the sound object {} has no SoundInitializer", _gameObject->GetName()));

    const int loginType = PlatformManager::instance().loginType();
    const char* folder = loginType == IosLogin ? "/iOS/" : "/Android/";
    const std::string path = ReplaceAll(initializer->basePath + folder + name + ".bnk", "\\", "/");
    if (loginType != LoginWithoutPackagedBanks && !PlatformHost::Current().HasAssetsInNotAB(path)) {
        if (!HasStoredBanks()) return "";
        return refuse(fmt::format("{} is not a stored file of the current resources", path));
    }
    return Application::GetPersistentDataPath() + "/" + path;
}

}  // namespace zorva
