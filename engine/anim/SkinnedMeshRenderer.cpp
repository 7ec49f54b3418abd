/*
 * Bends sharedMesh on the processor into a mesh of its own, and gives that to the draw call.
 * FillDrawCall copies the shape anew when the source changes, and skins again when the sum of pose
 * versions does. BakeMesh takes the same two steps, CopyShape and then Skin, on a caller's mesh.
 */
#include "engine/anim/SkinnedMeshRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/render/DrawCall.h"

namespace zorva::engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& target) {
    if (sharedMesh == &target) throw ArgumentError("A mesh can't be baked into itself");
    // Skin writes through a bare pointer, so the target must already have the source's vertex
    // count.
    CopyShape(target);
    Skin(target);
}

void SkinnedMeshRenderer::CopyShape(Mesh& target) const {
    const Mesh& source = *sharedMesh;
    target.SetGeometry(source.GetVertices(), {});
    const std::vector<int> triangles = source.GetTriangles();
    for (int index = 0; index < source.GetSubMeshCount(); ++index) {
        const IndexRange range = source.GetSubMesh(index);
        target.AddSubMesh(std::span(triangles).subspan(range.first, range.count));
    }
}

void SkinnedMeshRenderer::Skin(Mesh& target) {
    const Matrix4x4 toLocal = GetTransform()->GetWorldToLocalMatrix();
    boneMatrices.clear();
    for (const Handle<Transform>& bone : bones) {
        // boneMatrices.size() is the number of the bone at hand. The product below reads from the
        // right: mesh to resting bone, bone to world, world to this object. A null bone still
        // needs its bind pose, and gets the identity.
        const Matrix4x4& bindpose = At(bindposes, boneMatrices.size());
        boneMatrices.push_back(bone ? toLocal * bone->GetLocalToWorldMatrix() * bindpose : Matrix4x4::Identity);
    }

    Vertex* bent = target.EditVertices().data();
    for (const Vertex& rest : sharedMesh->GetVertices()) {
        Vector3 position;
        Vector3 normal;
        bool hasWeights = false;
        for (int influence = 0; influence < 4; ++influence) {
            const float weight = rest.uv3[influence];
            // Skipped before the bone number is read, so an unused slot may hold any number.
            // Weights are not normalized and should add up to 1: 0.75 of x = 4 and 0.25 of x = 8
            // give 5.
            if (weight == 0) continue;
            const Matrix4x4& matrix = At(boneMatrices, math::TruncateToInt(rest.uv2[influence]));
            position += matrix.MultiplyPoint3x4(rest.position) * weight;
            normal += matrix.MultiplyVector(rest.normal) * weight;
            hasWeights = true;
        }
        bent->position = hasWeights ? position : rest.position;
        bent->normal = hasWeights ? normal : rest.normal;
        ++bent;
    }
}

uint64_t SkinnedMeshRenderer::SumPoseVersions() const {
    // This object's own transform counts too, because the result is in its space.
    uint64_t sum = GetTransform()->GetPoseVersion();
    for (const Handle<Transform>& bone : bones) sum += bone ? bone->GetPoseVersion() : 0;
    return sum;
}

void SkinnedMeshRenderer::FillDrawCall(DrawCall& call, const Camera* /*camera*/) {
    if (!sharedMesh) return;
    // The count is compared as well, since a source that has grown would send Skin past the end of
    // the copy.
    if (skinnedSource != sharedMesh || skinned.GetVertexCount() != sharedMesh->GetVertexCount()) {
        CopyShape(skinned);
        skinnedSource = sharedMesh;
        // Makes any nonzero sum count as a change below.
        skinnedPose = 0;
    }
    // The new sum is stored before skinning, so a mesh that fails is not tried again until the sum
    // changes.
    const uint64_t pose = SumPoseVersions();
    // One faulty model must not keep the others from being drawn.
    if (std::exchange(skinnedPose, pose) != pose) RunGuarded("SkinnedMeshRenderer", [this] { Skin(skinned); });
    call.mesh = &skinned;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("bindposes", &SkinnedMeshRenderer::bindposes)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);
}

}  // namespace zorva::engine
