/*
 * Passes what scenes and scripts ask of the two sound components on to the sound engine; neither
 * component keeps any playing state of its own.
 */
#include "engine/audio/SoundComponents.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/audio/SoundEngine.h"

namespace zorva::engine {

void SoundInitializer::Describe(TypeBuilder<SoundInitializer>& type) {
    type.Base<Behaviour>().Field("basePath", &SoundInitializer::basePath);
}

void SoundInitializer::OnApplicationPause(bool isPaused) {
    // Find can give null, and then there is no sound to pause.
    if (SoundEngine* sound = Engine::Find<SoundEngine>()) sound->SetPaused(isPaused);
}

void SoundParameter::Describe(TypeBuilder<SoundParameter>& type) {
    type.Constructor<>()
        .Field("name", &SoundParameter::name)
        .Method("SetValue", &SoundParameter::SetValue)
        .Method("GetValue", &SoundParameter::GetValue)
        .Method("SetGlobalValue", [](SoundParameter& self, float value) { self.SetValue(nullptr, value); })
        .Method("GetGlobalValue", [](SoundParameter& self) { return self.GetValue(nullptr); });
}

void SoundParameter::SetValue(GameObject* object, float value) const {
    SoundEngine::Current().SetParameter(name, value, object);
}

float SoundParameter::GetValue(GameObject* object) const {
    return SoundEngine::Current().GetParameter(name, object);
}

}  // namespace zorva::engine
