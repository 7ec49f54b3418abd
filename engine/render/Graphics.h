#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

class Material;
class RenderTexture;
class Texture;
struct DrawCall;

/// Drawing that happens at once, into the active target. Without a graphics device the draws are only counted.
class Graphics {
public:
    static constexpr int AllPasses = -1;

    static void Describe(TypeBuilder<Graphics>& type);

    /// Stretches `source` over `destination`, which becomes the active target; null is the screen. With a material,
    /// its shader gets `source` as "_MainTex".
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = AllPasses);
    /// A line from each point of an even index to the next, in world space. For the render pass.
    static void DrawLines(std::span<const Vector3> points, Color color, Material& material);
    static void Draw(const DrawCall& call, int pass = AllPasses, Topology topology = Topology::Triangles);

    /// Null is the screen; without a viewport the whole target is drawn.
    static void SetTarget(RenderTexture* target, std::optional<PixelRect> viewport = std::nullopt);
    static RenderTexture* GetTarget();
    static void SetViewProjection(const Matrix4x4& viewProjection);
    /// Clears depth and stencil, and the colour when one is given.
    static void Clear(std::optional<Color> color);
    /// Of the active target, four bytes each. Throws without a device, or for an area that leaves the target.
    static void ReadPixels(PixelRect area, std::span<uint8_t> pixels);

    /// The texture that holds the screen's picture, at the screen's resolution.
    static RenderTexture& GetScreenTexture();
    /// Writes that picture to a PNG file, creating its folders. Throws when it can't.
    static void CaptureScreenshot(const std::string& path);
    /// Stretches that picture over an area of the window.
    static void Present(PixelRect area);

    /// How many draws the frame drawn last has taken.
    static int GetDrawCallCount();
    /// How many triangles those draws have taken, each pass counted.
    static size_t GetTriangleCount();
    static void BeginFrame();
};

}  // namespace zorva::engine
