#include "engine/render/MeshRenderer.h"

namespace zorva::engine {

Mesh* MeshFilter::GetMesh() {
    if (!mesh.Get()) mesh.Adopt(NewAsset<Mesh>());
    return mesh.GetOwn();
}

const Mesh* MeshRenderer::GetMeshFor(const Camera* /*camera*/) {
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

}  // namespace zorva::engine
