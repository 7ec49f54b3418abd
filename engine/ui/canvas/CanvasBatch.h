#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/canvas/CanvasContents.h"

namespace zorva::engine {

class RenderQueue;
struct DrawOrder;

/// The contents of a sorting canvas merged into one mesh and as few draws as their overlaps allow. It is rebuilt only
/// when something in it has changed. Owned by the canvas.
class CanvasBatch {
public:
    /// The mesh is kept in the space of the root canvas. Of a canvas that shows only its own rectangle, `shown`, the
    /// triangles that lie wholly outside it are left out: a text far longer than its label costs what is on screen.
    void Refresh(const CanvasContents& contents, const Transform& root, std::optional<Rect> shown = std::nullopt);
    void Submit(RenderQueue& queue, const DrawOrder& order, const Matrix4x4& rootToWorld) const;

private:
    /// What two meshes must have in common to be one draw.
    struct Look {
        Material* material = nullptr;
        Texture* texture = nullptr;
        Texture* alphaTexture = nullptr;
        std::optional<Rect> clipRect;
        StencilState stencil;

        bool operator==(const Look&) const = default;
    };

    struct Draw {
        Look look;
        Rect area;
        IndexRange indices;
        ShaderProperties properties;
    };

    /// An item as it was when the mesh was built.
    struct Stamp {
        uint32_t pose = 0;
        uint32_t content = 0;
        uint32_t clipping = 0;
        /// Assets can be destroyed under a renderer, which then reads null.
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        const Texture* alphaTexture = nullptr;

        static Stamp Of(const CanvasItem& item);
        bool operator==(const Stamp&) const = default;
    };

    /// Indices of neighbouring items that belong to one draw.
    struct Placed {
        size_t draw;
        IndexRange indices;
    };

    bool IsUpToDate(const CanvasContents& contents) const;
    void Place(const CanvasItem& item, const Matrix4x4& worldToRoot, const std::optional<Rect>& shown);
    /// Keeps in `keptVertices` and `keptIndices` the triangles of the item that reach into `shown`, in root space.
    void KeepShown(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Matrix4x4& toRoot,
                   Rect shown);
    size_t JoinOrAddDraw(const Look& look, Rect area);
    void GatherIndices();

    Mesh mesh;
    /// Only the first `drawCount` are in use; the others keep their memory.
    std::vector<Draw> draws;
    size_t drawCount = 0;
    std::vector<Placed> placed;
    std::vector<int> gathered;
    std::vector<Stamp> stamps;
    std::optional<Rect> shownArea;
    uint32_t contentsVersion = 0;
    /// For the item being cut to what is shown: its vertices in root space, which of them are kept, and where.
    std::vector<Vertex> moved;
    std::vector<Vertex> keptVertices;
    std::vector<uint32_t> keptIndices;
    std::vector<uint8_t> sides;
    std::vector<uint32_t> newIndex;
    /// The most that one item cut in the last rebuild took: the memory above is kept for that much.
    struct {
        size_t vertices = 0;
        size_t indices = 0;
    } largestCut;
};

}  // namespace zorva::engine
