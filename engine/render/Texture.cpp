/*
 * Keeps a texture's size and sampling, and creates its device copy on demand. Prepare creates the
 * copy if there is none, sets the sampling if needed and then lets the subclass fill in pixels
 * through Refresh.
 */
#include "engine/render/Texture.h"

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {

Texture::Texture(int width, int height, TextureFormat format) : format(format) {
    Reshape(width, height);
}

void Texture::Reshape(int newWidth, int newHeight) {
    // Checked before anything changes, so a throw leaves the old size and copy in place.
    if (newWidth < 1 || newHeight < 1 || newWidth > MaxSide || newHeight > MaxSide) {
        Throw<ArgumentError>("A texture can't be {} x {} pixels", newWidth, newHeight);
    }
    width = newWidth;
    height = newHeight;
    gpuTexture.Reset();
}

GpuId Texture::Prepare(GraphicsDevice& device) {
    const bool isNew = !gpuTexture;
    if (isNew) gpuTexture = {GpuKind::Texture, device.CreateTexture(width, height, format)};
    // The sampling fields are public and have no setters, so changes are found by comparison here.
    // A new copy needs the call even when nothing differs.
    if (isNew || appliedFilter != filterMode || appliedWrap != wrapMode) {
        appliedFilter = filterMode;
        appliedWrap = wrapMode;
        device.SetSampling(gpuTexture.Id(), filterMode, wrapMode);
    }
    // Called on each Prepare; the subclass decides whether there is anything to upload.
    Refresh(device, gpuTexture.Id(), isNew);
    return gpuTexture.Id();
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>()
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode)
        .Property("width", &Texture::GetWidth)
        .Property("height", &Texture::GetHeight)
        .Property("texelSize", &Texture::GetTexelSize)
        .Property("format", &Texture::GetFormat);
}

}  // namespace zorva::engine
