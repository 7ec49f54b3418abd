/*
 * Gathers the draw calls of one view, sorts them and merges neighbours that look alike. Begin must
 * come first, as it empties the queue and sets the viewpoint that sorting needs; Flush ends the
 * round. Batchable calls have their vertices copied into one shared mesh in world space at once,
 * while their indices wait in submittedIndices until the order is known.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"

namespace zorva::engine {
namespace {

bool CanMerge(const DrawCall& call) {
    const Shader* shader = call.material->GetShader();
    return shader && shader->GetSource().allowsBatching && shader->GetPassCount() == 1 && !call.properties &&
           call.mesh->GetVertices().size() <= RenderQueue::MaxBatchedVertices;
}

// Properties need no comparing, since CanMerge refuses calls that have any; nor do model and tint,
// which CopyIntoBatch has worked into the vertices.
bool LookAlike(const DrawCall& a, const DrawCall& b) {
    return a.mesh == b.mesh && a.material == b.material && a.mainTexture == b.mainTexture &&
           a.alphaTexture == b.alphaTexture && a.stencil == b.stencil;
}

}  // namespace

Viewpoint::Viewpoint(const Camera* camera) : camera(camera) {
    if (camera) eye = Ray(camera->GetTransform()->GetPosition(), camera->GetTransform()->GetForward());
}

float Viewpoint::DistanceTo(Vector3 position) const {
    if (!camera) return 0;
    const Vector3 offset = position - eye.origin;
    // At offset (3, 0, 4) from a camera that looks along z, this gives 4 if it is orthographic and
    // 5 if not.
    return camera->orthographic ? Vector3::Dot(offset, eye.direction) : offset.Magnitude();
}

void RenderQueue::Begin(const Camera* forCamera, const Matrix4x4& viewProjection) {
    camera = forCamera;
    layerMask = camera ? camera->cullingMask : 0;
    viewpoint = Viewpoint(camera);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view while -w <= x <= w, and likewise for y and z. Each half is a plane: w
        // + x >= 0 and w - x >= 0.
        frustum[2 * axis] = viewProjection.GetRow(3) + viewProjection.GetRow(axis);
        frustum[2 * axis + 1] = viewProjection.GetRow(3) - viewProjection.GetRow(axis);
    }
    calls.clear();
    sorter.Clear();
    batchMesh.Clear();
    submittedIndices.clear();
}

bool RenderQueue::Sees(const Bounds& worldBounds) const {
    return std::ranges::none_of(frustum, [&](Vector4 plane) {
        const Vector3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        // Adds the box's greatest reach along the plane's normal to the distance of its centre.
        // For the plane x >= 0, a centre at -3 with extent 2 gives -1, wholly outside; extent 4
        // gives 1. Only the sign matters, so the planes aren't normalized.
        return Vector4::Dot(plane, Vector4(worldBounds.center, 1)) + Vector3::Dot(reach, worldBounds.extents) < 0;
    });
}

void RenderQueue::Add(const DrawOrder& order, const DrawCall& call) {
    Push(order, call, 0, 0);
}

void RenderQueue::AddBatchable(const DrawOrder& order, const DrawCall& call) {
    if (!CanMerge(call)) return Add(order, call);
    Push(order, CopyIntoBatch(call), call.material->GetInstanceID(),
         call.mainTexture ? call.mainTexture->GetInstanceID() : 0);
}

DrawCall RenderQueue::CopyIntoBatch(const DrawCall& call) {
    DrawCall copy = call;
    copy.mesh = &batchMesh;
    // Counts within submittedIndices until MergeNeighbours gives the merged call its place in
    // sortedIndices.
    copy.indices.first = submittedIndices.size();
    copy.model = Matrix4x4::Identity;
    copy.tint = Color::White;

    // Taken before Append adds the vertices: with 4 in the batch, index 2 becomes 6.
    const int base = batchMesh.GetVertexCount();
    for (const uint32_t index : call.mesh->GetIndices().subspan(call.indices.first, call.indices.count)) {
        submittedIndices.push_back(base + static_cast<int>(index));
    }
    // Mirroring turns clockwise triangles round. Reversing the run turns them back: 0 1 2 becomes
    // 2 1 0.
    if (call.IsMirrored()) std::ranges::reverse(std::span(submittedIndices).last(call.indices.count));

    const Matrix4x4 model = call.model;  // A copy, which the writes below can't alias.
    for (Vertex& vertex : batchMesh.Append(call.mesh->GetVertices(), {})) {
        vertex.position = model.MultiplyPoint3x4(vertex.position);
        vertex.normal = model.MultiplyVector(vertex.normal);
        vertex.tangent = Vector4(model.MultiplyVector(vertex.tangent.XYZ()), vertex.tangent.w);
        if (call.tint != copy.tint) vertex.color = Color(vertex.color) * call.tint;
    }
    return copy;
}

void RenderQueue::Push(const DrawOrder& order, const DrawCall& call, uint32_t materialId, uint32_t textureId) {
    const bool isTransparent = order.queue > queues::LastOpaque;
    // Transparent calls go from far to near, as -10 sorts before -5. Opaque ones tie at 0, which
    // lets material and texture group them.
    const float nearness = isTransparent ? -viewpoint.DistanceTo(order.position) : 0;
    sorter.Add({isTransparent, DrawSorter::Rank(SortingLayer::GetLayerValueFromID(order.sortingLayerId)),
                DrawSorter::Rank(order.sortingOrder), DrawSorter::Rank(order.queue), DrawSorter::Rank(nearness),
                materialId, textureId});
    // Must stay in step with the sorter, whose results are used as indices into this list.
    calls.push_back(call);
}

void RenderQueue::Flush() {
    MergeNeighbours();
    // The ranges of merged calls refer to these indices, so they must be in the mesh before the
    // first draw.
    batchMesh.SetTriangles(sortedIndices);
    for (const DrawCall& call : merged) Graphics::Draw(call);
}

void RenderQueue::MergeNeighbours() {
    merged.clear();
    sortedIndices.clear();
    for (const uint32_t callIndex : sorter.Sort()) {
        const DrawCall& call = calls[callIndex];
        if (call.mesh != &batchMesh) {
            merged.push_back(call);
            continue;
        }
        // Compares with the last call only, which keeps the sorted order: A, B, A remains three
        // draws. A new entry starts with count 0 and grows below.
        if (merged.empty() || !LookAlike(merged.back(), call))
            merged.emplace_back(call).indices = {sortedIndices.size(), 0};
        const auto indices = std::span(submittedIndices).subspan(call.indices.first, call.indices.count);
        sortedIndices.insert(sortedIndices.end(), indices.begin(), indices.end());
        merged.back().indices.count += indices.size();
    }
}

}  // namespace zorva::engine
