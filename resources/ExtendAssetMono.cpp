/*
 * Publishes a component as the shared instance and indexes the shaders in its asset list by name.
 * `GetShader` sees only what the last `Init` found, so a change to `assetList` needs another
 * `Init`.
 */
#include "resources/ExtendAssetMono.h"

#include "base/TypeBuilder.h"
#include "engine/audio/SoundComponents.h"
#include "engine/render/Shader.h"

namespace zorva {

void ExtendAssetMono::Describe(TypeBuilder<ExtendAssetMono>& type) {
    type.Base<Behaviour>()
        .StaticField("instance", &instance)
        .Field("assetList", &ExtendAssetMono::assetList)
        .Field("uiShaderList", &ExtendAssetMono::uiShaderList)
        .Field("rtpcControls", &ExtendAssetMono::rtpcControls)
        .StaticMethod("Clear", &Clear)
        .Method("Init", &ExtendAssetMono::Init)
        .Method("GetShader", &ExtendAssetMono::GetShader);
}

void ExtendAssetMono::Init() {
    instance = this;
    // Without this a second run would meet its own names, and `Add` would throw.
    _shaderMap.Clear();
    for (const Handle<engine::EngineObject>& asset : assetList) {
        // Empty handles and assets of other types fail the cast.
        if (auto* shader = dynamic_cast<engine::Shader*>(asset.get())) _shaderMap.Add(shader->GetName(), shader);
    }
}

engine::Shader* ExtendAssetMono::GetShader(std::string_view shaderName) const {
    const Handle<engine::Shader>* shader = _shaderMap.Find(shaderName);
    return shader ? shader->get() : nullptr;
}

}  // namespace zorva
