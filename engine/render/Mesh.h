#pragma once

#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/Vertex.h"
#include "engine/render/gfx/GpuResource.h"

namespace zorva::engine {

class GraphicsDevice;

/// A run of a mesh's indices.
struct IndexRange {
    size_t first = 0;
    size_t count = 0;
};

/// Vertices and clockwise triangles, in one or more sub-meshes that each take a material. No index ever points past
/// the vertices: a change that would make one do so throws. The mesh reaches the graphics device when it is drawn.
class Mesh : public Asset {
public:
    static constexpr int UvChannelCount = 4;

    static void Describe(TypeBuilder<Mesh>& type);

    /// A unit square in the xy plane that faces -z, with the corners bottom-left, top-right, bottom-right, top-left,
    /// and a unit cube. Owned by the engine.
    static Mesh* Quad();
    static Mesh* Cube();

    /// Keeps the memory, so that a mesh which is filled every frame allocates nothing.
    void Clear();
    /// Gives back the memory beyond what the mesh holds now, when a larger one took it.
    void ReleaseSlack();
    Mesh* Clone() const override;
    /// Replaces everything by one sub-mesh whose vertices have every channel.
    void SetGeometry(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices);
    /// Adds vertices, and triangles whose indices count from the first of them, to the last sub-mesh.
    /// Gives the copies, which the caller may alter until the mesh is next used.
    std::span<Vertex> Append(std::span<const Vertex> moreVertices, std::span<const uint32_t> moreIndices);

    std::span<const Vertex> GetVertices() const { return vertices; }
    /// For changing vertices in place.
    std::span<Vertex> EditVertices();
    std::span<const uint32_t> GetIndices() const { return indices; }
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    /// Sets the number of vertices too. Every other channel then takes exactly that many values, or none to drop it,
    /// and reads as empty while it has none.
    void SetPositions(std::span<const Vector3> values);
    void SetNormals(std::span<const Vector3> values);
    void SetTangents(std::span<const Vector4> values);
    void SetColors(std::span<const Color> values);
    void SetUVs(int channel, std::span<const Vector2> values);
    void SetUVs(int channel, std::span<const Vector4> values);
    std::vector<Vector3> GetPositions() const;
    std::vector<Vector3> GetNormals() const;
    std::vector<Vector4> GetTangents() const;
    std::vector<Color> GetColors() const;
    std::vector<Vector2> GetUVs(int channel = 0) const;

    /// All triangles as one sub-mesh.
    void SetTriangles(std::span<const int> triangles);
    std::vector<int> GetTriangles() const;
    /// Appends a sub-mesh; on a mesh without triangles it becomes the first.
    void AddSubMesh(std::span<const int> triangles);
    int GetSubMeshCount() const { return static_cast<int>(subMeshStarts.size()) + 1; }
    IndexRange GetSubMesh(int index) const;

    /// The box around the vertices, unless one was set since they last changed.
    Bounds GetBounds() const;
    void SetBounds(Bounds value);
    void RecalculateBounds() { boundsAreStale = true; }
    /// Gives each vertex the area-weighted normal of its triangles.
    void RecalculateNormals();

    /// The device's copy, brought up to date.
    GpuId Prepare(GraphicsDevice& device) const;

private:
    enum Channel : uint8_t {
        PositionChannel = 0,
        NormalChannel = 1,
        TangentChannel = 2,
        ColorChannel = 4,
        FirstUvChannel = 8,
        AllChannels = 127
    };

    template <class Stored, class Given>
    void WriteChannel(int channel, Stored Vertex::*member, std::span<const Given> values);
    template <class Wanted, class Stored>
    std::vector<Wanted> ReadChannel(int channel, Stored Vertex::*member) const;
    void CheckTriangles(std::span<const int> triangles) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Where each sub-mesh after the first begins.
    std::vector<size_t> subMeshStarts;
    int channels = 0;

    mutable Bounds bounds;
    mutable bool boundsAreStale = true;
    mutable GpuResource gpuGeometry;
    mutable bool deviceIsStale = true;
};

}  // namespace zorva::engine
