#pragma once

#include "engine/render/Texture.h"

namespace zorva::engine {

/// A texture that cameras and blits draw into. It starts transparent.
class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    /// Any `depthBits` above 0 gives a depth buffer and the stencil buffer that UI masks need.
    explicit RenderTexture(int width = 256, int height = 256, int depthBits = 0,
                           TextureFormat format = TextureFormat::RGBA32);

    /// Lends a texture from a pool; its content is undefined.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                       TextureFormat format = TextureFormat::RGBA32);
    /// Gives it back. Null, a texture that is not from the pool and one that is back already are ignored.
    static void ReleaseTemporary(RenderTexture* texture);

    /// Where immediate drawing goes and `Texture2D::ReadPixels` reads; null is the screen.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* texture);

    /// Of the same size and format, but empty.
    RenderTexture* Clone() const override;

    int GetDepthBits() const { return depthBits; }
    /// Discards the content, unless the size stays the same.
    void Resize(int width, int height);
    /// Frees the device's memory. The texture comes back, empty, when it is next used.
    void Release();

    /// The device's target for drawing into this texture.
    GpuId PrepareTarget(GraphicsDevice& device);

private:
    void Refresh(GraphicsDevice& device, GpuId texture, bool isNew) override;

    int depthBits;
    bool isLent = false;
    GpuResource gpuTarget;
};

}  // namespace zorva::engine
