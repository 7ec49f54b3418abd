/*
 * Makes textures that can be drawn into, and lends them from a pool of idle ones. A borrowed
 * texture leaves the idle list and comes back through `ReleaseTemporary`, with `isLent` deciding
 * whether a return counts. The device's side is built lazily: `PrepareTarget` goes through
 * `Prepare`, and `Refresh` creates the target when there is none. `Release` and `Resize` drop the
 * device objects, so the next use starts again from a cleared target.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

/// The temporary textures that are not lent out. One that nobody has asked for in a while is destroyed.
class TemporaryPool {
public:
    TemporaryPool() {
        // The callback holds `this`, so the pool has to stay at its address for as long as the
        // phase can run.
        Engine::Current().At(FramePhase::EndOfFrame).Add([this] { DropIdle(); });
    }

    RenderTexture* Take(int width, int height, int depthBits, TextureFormat format) {
        // Every property must match exactly, so a request for 16 depth bits does not get a texture
        // made with 24. An entry's handle may be empty by now, if its texture was destroyed while
        // idle.
        const auto match = std::ranges::find_if(idle, [&](const Entry& entry) {
            const RenderTexture* texture = entry.texture.get();
            return texture && texture->GetWidth() == width && texture->GetHeight() == height &&
                   texture->GetDepthBits() == depthBits && texture->GetFormat() == format;
        });
        if (match == idle.end()) return NewAsset<RenderTexture>(width, height, depthBits, format);
        RenderTexture* texture = match->texture.get();
        idle.erase(match);
        return texture;
    }

    void Put(RenderTexture* texture) { idle.push_back({texture, Time::GetFrameCount()}); }

private:
    // A texture put back in frame 100 is still kept in frame 115, as 15 > 15 fails, and goes in
    // frame 116.
    static constexpr int KeptFrames = 15;

    struct Entry {
        Handle<RenderTexture> texture;
        int sinceFrame;
    };

    void DropIdle() {
        std::erase_if(idle, [](const Entry& entry) {
            const bool isStale = Time::GetFrameCount() - entry.sinceFrame > KeptFrames;
            if (isStale) Destroy(entry.texture.get());
            return isStale;
        });
    }

    std::vector<Entry> idle;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format), depthBits(depthBits) {}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format) {
    RenderTexture* texture = Engine::Get<TemporaryPool>().Take(width, height, depthBits, format);
    texture->isLent = true;
    // The last borrower may have changed both modes, so each loan sets them anew.
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Clamp;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // Testing and clearing the flag in one step makes a second release do nothing. Otherwise the
    // texture could be idle twice, and be lent to two borrowers at once.
    if (texture && std::exchange(texture->isLent, false)) Engine::Get<TemporaryPool>().Put(texture);
}

RenderTexture* RenderTexture::GetActive() {
    return Graphics::GetTarget();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    Graphics::SetTarget(texture);
}

RenderTexture* RenderTexture::Clone() const {
    return NewAsset<RenderTexture>(GetWidth(), GetHeight(), depthBits, GetFormat());
}

void RenderTexture::Resize(int width, int height) {
    if (width == GetWidth() && height == GetHeight()) return;
    Reshape(width, height);
    // Without this, `Refresh` would find the target of the old size and keep it.
    Release();
}

void RenderTexture::Release() {
    gpuTarget.Reset();
    gpuTexture.Reset();
}

GpuId RenderTexture::PrepareTarget(GraphicsDevice& device) {
    Prepare(device);
    return gpuTarget.Id();
}

void RenderTexture::Refresh(GraphicsDevice& device, GpuId texture, bool /*isNew*/) {
    // An existing target stays, and with it what was drawn there.
    if (gpuTarget) return;
    gpuTarget = {GpuKind::Target, device.CreateTarget(texture, GetWidth(), GetHeight(), depthBits > 0)};
    device.SetTarget(gpuTarget.Id(), {0, 0, GetWidth(), GetHeight()});
    device.Clear(Color::Clear);
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    const auto create = [](int width, int height, int depthBits, TextureFormat format) {
        return NewAsset<RenderTexture>(width, height, depthBits, format);
    };
    type.Base<Texture>()
        .Factory(create, {0, TextureFormat::RGBA32})
        .StaticMethod("GetTemporary", &RenderTexture::GetTemporary, {0, TextureFormat::RGBA32})
        .StaticMethod("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
        .StaticProperty("active", &RenderTexture::GetActive, &RenderTexture::SetActive)
        .Property("depth", &RenderTexture::GetDepthBits)
        .Method("Release", &RenderTexture::Release);
}

}  // namespace zorva::engine
