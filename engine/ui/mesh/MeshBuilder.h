#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace zorva::engine {

class Mesh;

/// A vertex of a flat graphic, facing the viewer.
inline Vertex MakeUIVertex(Vector2 position, Color32 color, Vector2 uv0 = {}, Vector4 uv1 = {}) {
    Vertex vertex;
    vertex.position = Vector3(position);
    vertex.color = color;
    vertex.uv0 = Vector4(uv0);
    vertex.uv1 = uv1;
    return vertex;
}

/// Collects the vertices and triangles of a graphic. Clearing keeps the memory, so one builder serves many rebuilds.
class MeshBuilder {
public:
    void Clear();

    int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    /// Also the length of the triangle stream.
    int GetIndexCount() const { return static_cast<int>(indices.size()); }
    std::span<Vertex> GetVertices() { return vertices; }
    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const uint32_t> GetIndices() const { return indices; }

    void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }
    /// Throws unless all three vertices have been added.
    void AddTriangle(int a, int b, int c);
    /// Four corners in clockwise order, as the triangles 0-1-2 and 2-3-0.
    void AddQuad(std::span<const Vertex, 4> corners);
    /// An upright quad: bottom left, top left, top right, bottom right.
    void AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin = {}, Vector2 uvMax = {}, Vector4 uv1 = {});

    /// Adds the vertices and triangles of another builder.
    void Append(const MeshBuilder& other);

    /// Replaces `stream` by three vertices per triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    /// Appends a triangle per three vertices; one or two left over are dropped.
    void AddTriangleStream(std::span<const Vertex> stream);

    void FillMesh(Mesh& mesh) const;

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace zorva::engine
