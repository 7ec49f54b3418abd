#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zorva::engine {

/// Holds the mesh that the mesh renderer of the same object draws.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    ~MeshFilter() override;

    /// The mesh as it is, which other filters may use too.
    Mesh* GetSharedMesh() const { return mesh.Get(); }
    void SetSharedMesh(Mesh* value);

    /// First replaces a shared mesh by a copy, or a missing one by an empty mesh, for this filter alone.
    Mesh* GetMesh();
    /// Takes `value` as this filter's own, so that `GetMesh` gives it back.
    void SetMesh(Mesh* value);

private:
    Handle<Mesh> mesh;
    bool isOwn = false;
};

/// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    const Mesh* GetMeshFor(const Camera* camera) override;

    Handle<MeshFilter> filter;
};

}  // namespace zorva::engine
