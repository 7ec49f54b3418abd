#include "platform/AudioBankManager.h"

#include "base/TypeBuilder.h"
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
    if (!path.empty()) SoundEngine::Current().LoadBank(path);
}

void AudioBankManager::loadBankAsync(const std::string& name) {
    const std::string path = LocateBank(name);
    if (!path.empty()) SoundEngine::Current().LoadBankAsync(path, LoadBankCallBack);
}

void AudioBankManager::LoadBankCallBack(BankResult result) {
    LogManager::instance().LogNormal(fmt::format("加载Bank回调：{}", engine::ToString(result)));
}

uint32_t AudioBankManager::playVoice(std::string_view voiceEvent) {
    return voiceEvent.empty() ? 0 : SoundEngine::Current().PostEvent(voiceEvent, wiseGameObject());
}

void AudioBankManager::stopVoice(uint32_t playingID) {
    if (playingID != 0) SoundEngine::Current().Stop(playingID);
}

void AudioBankManager::SetRTPCValue(std::string_view voiceEvent, float value) {
    if (!voiceEvent.empty()) SoundEngine::Current().SetParameter(voiceEvent, value, wiseGameObject(), RampSeconds);
}

std::string AudioBankManager::LocateBank(const std::string& name) const {
    const auto* initializer = _gameObject ? _gameObject->GetComponent<SoundInitializer>() : nullptr;
    if (!initializer) return "";

    const int loginType = PlatformManager::instance().loginType();
    const char* folder = loginType == IosLogin ? "/iOS/" : "/Android/";
    const std::string path = ReplaceAll(initializer->basePath + folder + name + ".bnk", "\\", "/");
    if (loginType != LoginWithoutPackagedBanks && !PlatformHost::Current().HasAssetsInNotAB(path)) return "";
    return Application::GetPersistentDataPath() + "/" + path;
}

}  // namespace zorva
