#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// Marks the object that sounds are posted on, and tells where the banks are. Sound pauses with the application.
class SoundInitializer final : public Behaviour {
public:
    static void Describe(TypeBuilder<SoundInitializer>& type);

    /// The folder, in the storage, that holds a folder of banks for each platform.
    std::string basePath = "CustomDatas/Audio/GeneratedSoundBanks";

private:
    void OnApplicationPause(bool isPaused) override;
};

/// Names a real-time parameter, for scenes to list and for scripts to set.
class SoundParameter : public Object {
public:
    static void Describe(TypeBuilder<SoundParameter>& type);

    void SetValue(GameObject* object, float value) const;
    float GetValue(GameObject* object) const;

    std::string name;
};

}  // namespace zorva::engine
