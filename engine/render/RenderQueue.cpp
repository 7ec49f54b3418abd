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

}  // namespace

void RenderQueue::Begin(const Camera* forCamera, const Matrix4x4& viewProjection) {
    camera = forCamera;
    layerMask = camera ? camera->cullingMask : 0;
    eye = camera ? Ray(camera->GetTransform()->GetPosition(), camera->GetTransform()->GetForward()) : Ray();
    for (int axis = 0; axis < 3; ++axis) {
        frustum[2 * axis] = viewProjection.GetRow(3) + viewProjection.GetRow(axis);
        frustum[2 * axis + 1] = viewProjection.GetRow(3) - viewProjection.GetRow(axis);
    }
    calls.clear();
    keys.clear();
}

bool RenderQueue::Sees(const Bounds& worldBounds) const {
    return std::ranges::none_of(frustum, [&](Vector4 plane) {
        const Vector3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        return Vector4::Dot(plane, Vector4(worldBounds.center, 1)) + Vector3::Dot(reach, worldBounds.extents) < 0;
    });
}

void RenderQueue::Add(const DrawOrder& order, const DrawCall& call) {
    Push(order, call);
}

void RenderQueue::AddBatchable(const DrawOrder& order, const DrawCall& call) {
    SortKey& key = Push(order, call);
    if (!CanMerge(call)) return;
    key.material = call.material->GetInstanceID();
    key.texture = call.mainTexture ? call.mainTexture->GetInstanceID() : 0;
}

RenderQueue::SortKey& RenderQueue::Push(const DrawOrder& order, const DrawCall& call) {
    const bool isTransparent = order.queue > queues::LastOpaque;
    keys.push_back({.isTransparent = isTransparent,
                    .layer = SortingLayer::GetLayerValueFromID(order.sortingLayerId),
                    .order = order.sortingOrder,
                    .queue = order.queue,
                    .nearness = isTransparent ? -DistanceTo(order.position) : 0,
                    .callIndex = static_cast<uint32_t>(calls.size())});
    calls.push_back(call);
    return keys.back();
}

float RenderQueue::DistanceTo(Vector3 position) const {
    if (!camera) return 0;
    const Vector3 offset = position - eye.origin;
    const float distance = camera->orthographic ? Vector3::Dot(offset, eye.direction) : offset.Magnitude();
    return std::isnan(distance) ? 0 : distance;  // A NaN would break the sort.
}

void RenderQueue::Flush() {
    if (!std::ranges::is_sorted(keys)) std::ranges::sort(keys);

    // All batches go into the one mesh before any is drawn, so that it is uploaded once.
    batchMesh.Clear();
    merged.clear();
    for (size_t first = 0, end = 0; first < keys.size(); first = end) {
        end = EndOfRun(first);
        merged.push_back(end - first > 1 ? Merge(first, end) : calls[keys[first].callIndex]);
    }
    for (const DrawCall& call : merged) Graphics::Draw(call);
}

size_t RenderQueue::EndOfRun(size_t first) const {
    const SortKey& lead = keys[first];
    const auto joins = [&](const SortKey& key) {
        return key.material == lead.material && key.texture == lead.texture &&
               calls[key.callIndex].alphaTexture == calls[lead.callIndex].alphaTexture;
    };
    size_t end = first + 1;
    while (lead.material != 0 && end < keys.size() && joins(keys[end])) ++end;
    return end;
}

DrawCall RenderQueue::Merge(size_t first, size_t end) {
    const size_t firstIndex = batchMesh.GetIndices().size();
    for (size_t place = first; place < end; ++place) AppendToBatch(calls[keys[place].callIndex]);
    DrawCall batch = calls[keys[first].callIndex];
    batch.mesh = &batchMesh;
    batch.indices = {firstIndex, batchMesh.GetIndices().size() - firstIndex};
    batch.model = Matrix4x4::Identity;
    return batch;
}

void RenderQueue::AppendToBatch(const DrawCall& call) {
    std::span<const uint32_t> indices = call.mesh->GetIndices().subspan(call.indices.first, call.indices.count);
    if (call.IsMirrored()) {
        mirroredIndices.assign(indices.rbegin(), indices.rend());
        indices = mirroredIndices;
    }
    for (Vertex& vertex : batchMesh.Append(call.mesh->GetVertices(), indices)) {
        vertex.position = call.model.MultiplyPoint3x4(vertex.position);
        vertex.normal = call.model.MultiplyVector(vertex.normal);
        vertex.tangent = Vector4(call.model.MultiplyVector(vertex.tangent.XYZ()), vertex.tangent.w);
    }
}

}  // namespace zorva::engine
