/*
 * Works with temporary render textures and colour arrays. The component borrows one texture and
 * hooks the same one to a camera and a raw image, and unhooks both when it gives the texture back.
 * The blur sends a picture through a chain of shader passes, each into a new temporary, and
 * releases every intermediate one as soon as it has been read. The colour blend runs on the CPU
 * and writes into its first argument.
 */
#include "world/render/RenderTextures.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/ui/graphics/RawImage.h"

namespace zorva {

using namespace engine;

void RenderTextureMaker::Describe(TypeBuilder<RenderTextureMaker>& type) {
    type.Base<Behaviour>()
        .Field("Cam", &RenderTextureMaker::Cam)
        .Field("ComImg", &RenderTextureMaker::ComImg)
        .Field("Width", &RenderTextureMaker::Width)
        .Field("Height", &RenderTextureMaker::Height)
        .Field("Depth", &RenderTextureMaker::Depth)
        .Field("Format", &RenderTextureMaker::Format)
        .Method("Generate", &RenderTextureMaker::Generate)
        .Method("Release", &RenderTextureMaker::Release);
    type.Field("Current", &RenderTextureMaker::Current).Transient();
}

void RenderTextureMaker::Start() {
    // Both lookups come before `Generate`, since `Connect` skips whatever is still null.
    if (!ComImg) ComImg = GetComponent<RawImage>();
    if (!Cam) Cam = GetComponent<Camera>();
    Generate();
}

void RenderTextureMaker::Generate() {
    if (Current) Release();
    Current = RenderTexture::GetTemporary(Width, Height, Depth, Format);
    Connect();
}

void RenderTextureMaker::Release() {
    // `Current` is emptied before `Connect` runs, so the call that attaches a texture elsewhere
    // detaches it here.
    RenderTexture::ReleaseTemporary(std::exchange(Current, nullptr).get());
    Connect();
}

void RenderTextureMaker::Connect() {
    if (ComImg) ComImg->SetTexture(Current.get());
    if (Cam) Cam->targetTexture = Current;
}

void RenderTexureUtils::Describe(TypeBuilder<RenderTexureUtils>& type) {
    type.Constant("ShaderName", ShaderName)
        .StaticField("CurShader", &CurShader)
        .StaticField("DownSampleNum", &DownSampleNum)
        .StaticField("BlurSpreadSize", &BlurSpreadSize)
        .StaticField("BlurIterations", &BlurIterations)
        .StaticMethod("BlurRenderTexure", &BlurRenderTexure)
        .StaticMethod("DoColor", &DoColor);
}

// The material is kept between blurs, so a `CurShader` that is set after the first one has no
// effect while that material lives.
Material& RenderTexureUtils::BlurMaterial() {
    if (!CurShader) CurShader = Shader::Find(ShaderName);
    if (!CurMaterial) CurMaterial = NewAsset<Material>(&*CurShader);
    return *CurMaterial;
}

RenderTexture* RenderTexureUtils::BlurRenderTexure(RenderTexture& sourceTexture) {
    enum Pass { Shrink, Vertical, Horizontal };

    Material& material = BlurMaterial();
    // A shift of at most 30 keeps `1 << halvings` within an int.
    const auto halvings = CheckIndex(DownSampleNum, 31);
    const auto drawPass = [&](RenderTexture* from, Pass pass) {
        // The size comes from the source and not from `from`, so only the first pass shrinks: 1024
        // pixels with two halvings give 256 in every pass. The lower limit saves small pictures,
        // as 5 >> 3 would be 0.
        RenderTexture* to = RenderTexture::GetTemporary(std::max(sourceTexture.GetWidth() >> halvings, 1),
                                                        std::max(sourceTexture.GetHeight() >> halvings, 1), 0,
                                                        sourceTexture.GetFormat());
        // This also changes the caller's source texture, which keeps the bilinear filter
        // afterwards.
        from->filterMode = to->filterMode = FilterMode::Bilinear;
        Graphics::Blit(from, to, &material, pass);
        // The source belongs to the caller and is spared; any other input is a temporary of this
        // chain.
        if (from != &sourceTexture) RenderTexture::ReleaseTemporary(from);
        return to;
    };

    // The spread shrinks with the picture: a size of 3 becomes 1.5 after one halving, and the
    // iterations below then use 1.5, 2.5, 3.5 and so on.
    const float spread = BlurSpreadSize / static_cast<float>(1 << halvings);
    material.SetFloat("_DownSampleValue", spread);
    RenderTexture* blurred = drawPass(&sourceTexture, Shrink);
    for (int iteration = 0; iteration < BlurIterations; ++iteration) {
        material.SetFloat("_DownSampleValue", spread + static_cast<float>(iteration));
        // The vertical result is released inside the outer call, once the horizontal pass has read
        // it. Without iterations the shrunk picture is the result.
        blurred = drawPass(drawPass(blurred, Vertical), Horizontal);
    }
    return blurred;
}

RenderTexureUtils::Colors RenderTexureUtils::DoColor(Colors source, const std::vector<Color>& target) {
    // Checked before the first write, so a `target` that is too short leaves the source untouched.
    // Surplus entries in `target` are ignored.
    if (target.size() < Require(source).size()) ThrowIndex(std::ssize(target), target.size());
    for (size_t index = 0; index < source->size(); ++index) {
        Color& below = (*source)[index];
        const Color above = target[index];
        if (above.a == 1) below = above;
        // A red of 1 with alpha 0.25 over a red of 0.2 gives 0.2 * 0.75 + 1 * 0.25 = 0.4. An alpha
        // of 0, or one outside 0..1, leaves the entry as it was.
        if (above.a > 0 && above.a < 1) below = (below * (1 - above.a) + above * above.a).WithAlpha(below.a);
    }
    return source;
}

}  // namespace zorva
