#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zorva::engine {

/// Holds the mesh that the mesh renderer of the same object draws.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    /// The mesh as it is, which other filters may use too.
    Mesh* GetSharedMesh() const { return mesh.get(); }
    void SetSharedMesh(Mesh* value) { mesh.Share(value); }

    /// First replaces a shared mesh by a copy, or a missing one by an empty mesh, for this filter alone.
    Mesh* GetMesh() { return mesh.GetOwn(); }
    /// Takes `value` as this filter's own, so that `GetMesh` gives it back.
    void SetMesh(Mesh* value) { mesh.Adopt(value); }

private:
    SharedOrOwn<Mesh> mesh;
};

/// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    void FillDrawCall(DrawCall& call, const Camera* camera) override;

    Handle<MeshFilter> filter;
};

}  // namespace zorva::engine
