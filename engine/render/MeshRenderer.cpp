#include "engine/render/MeshRenderer.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

const Mesh* MeshRenderer::GetMeshFor(const Camera* /*camera*/) {
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>()
        .Property("sharedMesh", &MeshFilter::GetSharedMesh, &MeshFilter::SetSharedMesh)
        .Stored()
        .Property("mesh", &MeshFilter::GetMesh, &MeshFilter::SetMesh);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}

}  // namespace zorva::engine
