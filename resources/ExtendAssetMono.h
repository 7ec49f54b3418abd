#pragma once

#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

namespace engine {
class Shader;
class SoundParameter;
}  // namespace engine

/// Holds assets that a scene or template sets up, and lets image controls find the shaders among them by name.
class ExtendAssetMono : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ExtendAssetMono>& type);

    /// The component that last ran `Init`.
    static inline Handle<ExtendAssetMono> instance;
    static void Clear() { instance.reset(); }

    /// Throws when two shaders have one name.
    void Init();
    engine::Shader* GetShader(std::string_view shaderName) const;

    std::vector<Handle<engine::EngineObject>> assetList;
    // For the scripts.
    std::vector<Handle<engine::EngineObject>> uiShaderList;
    std::vector<std::shared_ptr<engine::SoundParameter>> rtpcControls;

private:
    OrderedMap<std::string, Handle<engine::Shader>> _shaderMap;
};

}  // namespace zorva
