#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"
#include "engine/render/gfx/GpuResource.h"
#include "engine/render/gfx/RenderState.h"
#include "engine/render/gfx/TextureFormat.h"

namespace zorva::engine {

/// A rectangle of whole pixels, from the bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Of(Rect rect) {
        return {math::RoundToInt(rect.x), math::RoundToInt(rect.y), math::RoundToInt(rect.width),
                math::RoundToInt(rect.height)};
    }

    bool LiesWithin(int outerWidth, int outerHeight) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
    }

    bool operator==(const PixelRect&) const = default;
};

enum class Topology { Triangles, Lines };

enum class UniformType { Float, Vector2, Vector3, Vector4, Matrix, Texture };

/// An input that a linked program reads. For a texture, `location` is the unit to bind it to.
struct Uniform {
    std::string name;
    UniformType type = UniformType::Float;
    int location = 0;
};

/// All that the engine asks of a graphics API: buffers, textures, targets, programs and draws. At most one exists at a
/// time, owned by the window. Main thread only. Pixel rows run from the bottom up.
class GraphicsDevice {
public:
    /// The target that is the window itself.
    static constexpr GpuId WindowTarget = 0;

    /// Null while there is none: everything but drawing works without a device.
    static GraphicsDevice* Current();

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    virtual ~GraphicsDevice();

    /// The API's version and the renderer's name.
    virtual std::string Description() const = 0;

    virtual GpuId CreateGeometry() = 0;
    virtual void UploadGeometry(GpuId geometry, std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices) = 0;

    virtual GpuId CreateTexture(int width, int height, TextureFormat format) = 0;
    /// Replaces the pixels of `area`, which `pixels` holds without gaps.
    virtual void UploadTexture(GpuId texture, PixelRect area, TextureFormat format, const void* pixels) = 0;
    virtual void SetSampling(GpuId texture, FilterMode filter, TextureWrapMode wrap) = 0;

    /// A target that draws into `texture`. Throws when the device can't draw into that format.
    virtual GpuId CreateTarget(GpuId texture, int width, int height, bool withDepthAndStencil) = 0;

    /// Throws, with the compiler's message, when the sources do not build.
    virtual GpuId CreateProgram(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    virtual std::vector<Uniform> Uniforms(GpuId program) = 0;

    virtual void SetTarget(GpuId target, PixelRect viewport) = 0;
    /// Clears the viewport: its colour when one is given, and its depth and stencil always.
    virtual void Clear(std::optional<Color> color) = 0;
    virtual void SetState(const RenderState& state) = 0;
    virtual void UseProgram(GpuId program) = 0;
    /// `values` holds as many floats as the type has; a matrix goes column by column.
    virtual void SetUniform(const Uniform& uniform, const float* values) = 0;
    virtual void BindTexture(int unit, GpuId texture) = 0;
    virtual void Draw(GpuId geometry, Topology topology, size_t firstIndex, size_t indexCount) = 0;

    /// Reads `area` of the current target into `pixels`, four bytes each.
    virtual void ReadPixels(PixelRect area, std::span<uint8_t> pixels) = 0;

    /// Deletes the objects whose `GpuResource` has been dropped.
    void CollectGarbage();

protected:
    /// Becomes the current device.
    GraphicsDevice();

    virtual void Delete(GpuKind kind, GpuId id) = 0;
};

}  // namespace zorva::engine
