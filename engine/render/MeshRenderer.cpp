/*
 * Points a draw call at the shared mesh of the filter on the same object, so that drawing makes no
 * copy of it.
 */
#include "engine/render/MeshRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/render/DrawCall.h"

namespace zorva::engine {

void MeshRenderer::FillDrawCall(DrawCall& call, const Camera* /*camera*/) {
    if (!filter) filter = GetComponent<MeshFilter>();
    // Without a filter the call keeps the mesh it came with.
    if (filter) call.mesh = filter->GetSharedMesh();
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
