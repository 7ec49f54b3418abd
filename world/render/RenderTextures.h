#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace zorva {

namespace engine {
class RawImage;
}

/// Has a camera draw into a temporary texture that a raw image shows, from its start until its end.
class RenderTextureMaker final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<RenderTextureMaker>& type);

    /// Replaces the texture by one of the present settings.
    void Generate();
    void Release();

    /// By default those of its own object.
    Handle<engine::Camera> Cam;
    Handle<engine::RawImage> ComImg;
    int Width = 64;
    int Height = 64;
    /// Bits of the depth buffer.
    int Depth = 0;
    engine::TextureFormat Format = engine::TextureFormat::RGBA32;
    Handle<engine::RenderTexture> Current;

private:
    void Start() override;
    void OnDestroy() override { Release(); }
    void Connect();
};

/// Picture processing for the scripts.
class RenderTexureUtils {
public:
    using Colors = std::shared_ptr<std::vector<engine::Color>>;

    static void Describe(TypeBuilder<RenderTexureUtils>& type);

    static constexpr std::string_view ShaderName = "Custom/RapidBlurEffect";

    /// Gives a temporary texture, which the caller must release.
    static engine::RenderTexture* BlurRenderTexure(engine::RenderTexture& sourceTexture);
    /// Paints `target` over `source` by its alpha, and gives `source`. Only a fully opaque colour changes the alpha.
    static Colors DoColor(Colors source, const std::vector<engine::Color>& target);

    /// Found by name at the first blur, unless it is set before.
    static inline Handle<engine::Shader> CurShader;
    /// How often the picture is halved.
    static inline int DownSampleNum = 0;
    /// In pixels of the source; each iteration spreads one pixel further.
    static inline float BlurSpreadSize = 0;
    static inline int BlurIterations = 6;

private:
    static engine::Material& BlurMaterial();

    static inline Handle<engine::Material> CurMaterial;
};

}  // namespace zorva
