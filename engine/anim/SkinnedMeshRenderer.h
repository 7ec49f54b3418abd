#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zorva::engine {

/// Draws a mesh bent by bones, skinned on the processor whenever one has moved. A vertex has four bone numbers in its
/// third UV channel and their weights in its fourth; one without weights stays where it is.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Fills `target` with the present pose, in this object's space. Throws without a mesh, for a bone without a bind
    /// pose and for a vertex that names no bone.
    void BakeMesh(Mesh& target);

    Handle<Mesh> sharedMesh;
    std::vector<Handle<Transform>> bones;
    /// For each bone, from the mesh's space into the bone's at rest.
    std::vector<Matrix4x4> bindposes;

private:
    void FillDrawCall(DrawCall& call, const Camera* camera) override;
    void CopyShape(Mesh& target) const;
    void Skin(Mesh& target);
    uint64_t SumPoseVersions() const;

    std::vector<Matrix4x4> boneMatrices;
    Mesh skinned;
    Handle<Mesh> skinnedSource;
    uint64_t skinnedPose = 0;
};

}  // namespace zorva::engine
