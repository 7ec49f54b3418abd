/*
 * Builds one mesh for each draw call out of all billboards, by adding a quad for each and turning
 * it towards the camera.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCall.h"

namespace zorva::engine {

void ParticleSystemRenderer::FillDrawCall(DrawCall& call, const Camera* camera) {
    const Quaternion view = camera ? camera->GetTransform()->GetRotation() : Quaternion::Identity;
    // Takes out the object's own rotation, which the model matrix puts back when the mesh is
    // drawn.
    const Quaternion facing = Quaternion::Inverse(GetTransform()->GetRotation()) * view;
    const Mesh& square = *Mesh::Quad();
    mesh.Clear();
    for (const Billboard& billboard : billboards) {
        const Quaternion rotation = facing * Quaternion::AngleAxis(billboard.rotation, Vector3::Back);
        for (Vertex& vertex : mesh.Append(square.GetVertices(), square.GetIndices())) {
            vertex.position = billboard.position + rotation * (vertex.position * billboard.size);
            vertex.normal = rotation * vertex.normal;
            vertex.color = billboard.color;
        }
    }
    // The call holds only a pointer, so the mesh must stay as it is until the call is drawn or
    // batched.
    call.mesh = &mesh;
}

Material* ParticleSystemRenderer::GetDefaultMaterial() const {
    return Material::BuiltIn("Sprites/Default");
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Base<Renderer>();
}

}  // namespace zorva::engine
