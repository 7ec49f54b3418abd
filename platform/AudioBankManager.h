#pragma once

#include "base/Handle.h"

namespace zorva {

namespace engine {
class GameObject;
enum class BankResult;
}  // namespace engine

/// The scripts' way to sound. Events and parameters go to the sound object, whose SoundInitializer tells where the
/// banks are. Owned by the engine.
class AudioBankManager : public Object {
public:
    static void Describe(TypeBuilder<AudioBankManager>& type);

    static AudioBankManager& instance();

    void setGameObject(engine::GameObject* obj);
    engine::GameObject* wiseGameObject() const;

    // These do nothing but warn for a bank that is not a stored file of the current resources.
    void LoadBank(const std::string& name);
    void loadBankAsync(const std::string& name);
    static void LoadBankCallBack(engine::BankResult result);

    /// Gives the playing id, or 0, with a warning for an event that no loaded bank has. Each playing is logged.
    uint32_t playVoice(std::string_view voiceEvent);
    void stopVoice(uint32_t playingID);
    /// Moves the parameter to that value within a second.
    void SetRTPCValue(std::string_view voiceEvent, float value);

private:
    /// The bank's full path; empty, with a warning, when it is not to be loaded.
    std::string LocateBank(const std::string& name) const;

    Handle<engine::GameObject> _gameObject;
};

}  // namespace zorva
