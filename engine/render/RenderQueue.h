#pragma once

#include <array>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/render/DrawCall.h"
#include "engine/render/DrawSorter.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Layers.h"

namespace zorva::engine {

class Camera;

/// Where a draw goes among the others. Opaque queues come first; after that the sorting layer decides, then the
/// order, then the queue, then the distance of `position` from the camera.
struct DrawOrder {
    int sortingLayerId = 0;
    int sortingOrder = 0;
    int queue = queues::Transparent;
    Vector3 position;
};

/// Measures how far things are from a camera, as the order of transparent draws counts it.
class Viewpoint {
public:
    /// From the overlay, which has no camera, everything is equally far.
    explicit Viewpoint(const Camera* camera = nullptr);

    float DistanceTo(Vector3 position) const;

private:
    const Camera* camera;
    Ray eye;
};

/// The draws of one camera, or of the overlay, which it sorts and merges. Owned by the pipeline, and used again for
/// each camera so that a steady frame allocates nothing.
class RenderQueue {
public:
    /// A larger mesh is cheaper to draw by itself than to copy every frame.
    static constexpr size_t MaxBatchedVertices = 300;

    /// Null for the overlay, whose world units are screen pixels from the bottom-left corner.
    const Camera* GetCamera() const { return camera; }
    /// Whether the camera draws that object layer. The overlay draws none.
    bool ShowsLayer(int layer) const { return layers::IsInMask(layer, layerMask); }
    /// False only when the box is wholly outside the view.
    bool Sees(const Bounds& worldBounds) const;

    /// Draws of equal order keep the order in which they were added, and none comes between them.
    void Add(const DrawOrder& order, const DrawCall& call);
    /// The same, but it may be merged with draws of its material, and moved among those of equal order to that end.
    void AddBatchable(const DrawOrder& order, const DrawCall& call);

    void Begin(const Camera* forCamera, const Matrix4x4& viewProjection);
    /// Draws everything into the active target.
    void Flush();

private:
    void Push(const DrawOrder& order, const DrawCall& call, uint32_t materialId, uint32_t textureId);
    DrawCall CopyIntoBatch(const DrawCall& call);
    void MergeNeighbours();

    const Camera* camera = nullptr;
    int layerMask = 0;
    Viewpoint viewpoint;
    std::array<Vector4, 6> frustum;

    std::vector<DrawCall> calls;
    DrawSorter sorter;
    std::vector<DrawCall> merged;

    /// The batchable draws in world space. Their vertices stay in the order in which they came, which is far kinder
    /// to the cache; only their indices are put in drawing order.
    Mesh batchMesh;
    std::vector<int> submittedIndices;
    std::vector<int> sortedIndices;
};

}  // namespace zorva::engine
