#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/gfx/GpuResource.h"
#include "engine/render/gfx/TextureFormat.h"

namespace zorva::engine {

class GraphicsDevice;

/// A picture that shaders sample, with (0, 0) at its bottom-left corner. It reaches the graphics device when it is
/// first drawn, so it can be made and used without one.
class Texture : public Asset {
public:
    static constexpr int MaxSide = 8192;

    static void Describe(TypeBuilder<Texture>& type);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Vector2 GetSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Vector2 GetTexelSize() const { return Vector2::One / GetSize(); }
    TextureFormat GetFormat() const { return format; }

    /// The device's copy, brought up to date.
    GpuId Prepare(GraphicsDevice& device);

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

protected:
    /// Throws for a side outside 1..MaxSide.
    Texture(int width, int height, TextureFormat format);

    /// Drops the device's copy.
    void Reshape(int newWidth, int newHeight);
    /// Fills the device's copy, which `isNew` says was just created.
    virtual void Refresh(GraphicsDevice& device, GpuId texture, bool isNew) = 0;

    GpuResource gpuTexture;

private:
    int width = 0;
    int height = 0;
    TextureFormat format;
    FilterMode appliedFilter = FilterMode::Bilinear;
    TextureWrapMode appliedWrap = TextureWrapMode::Clamp;
};

}  // namespace zorva::engine
