#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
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

/// How large one graphic's mesh may grow, its effects' copies included. Texts, names and pictures come from peers and
/// updates too, and an effect multiplies what it is given: past the bound a mesh takes no more. A deployment setting.
struct MeshBounds {
    /// What one mesh of 16-bit indices can address, far above any graphic of the game's own screens.
    static constexpr int DefaultMaxVertices = 65535;

    /// What a builder or a scratch list that serves every graphic in turn keeps between rebuilds.
    static constexpr size_t KeptVertices = 1 << 14;

    static inline int maxVertices = DefaultMaxVertices;
    /// Triangles may share vertices, so they are bounded too: a fan of triangles uses about three indices a vertex.
    static size_t MaxIndices() { return 3 * static_cast<size_t>(maxVertices); }
};

/// Collects the vertices and triangles of a graphic. Clearing keeps the memory, so one builder serves many rebuilds.
/// It holds no more than `MeshBounds` lets it: what would go past is dropped whole (a quad, a triangle) and the builder
/// counts as cut until `TakeCut`.
class MeshBuilder {
public:
    /// Empties the builder; whether it was cut is kept.
    void Clear();

    int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    /// Also the length of the triangle stream.
    int GetIndexCount() const { return static_cast<int>(indices.size()); }
    std::span<Vertex> GetVertices() { return vertices; }
    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const uint32_t> GetIndices() const { return indices; }

    /// The most vertices it takes: the bound, or less while effects that multiply the mesh are still to come.
    int GetLimit() const { return limit < 0 ? MeshBounds::maxVertices : std::min(limit, MeshBounds::maxVertices); }
    /// A negative `vertices` is the bound itself.
    void SetLimit(int vertices) { limit = vertices; }
    /// How many more vertices the limit lets in.
    int GetRoom() const { return std::max(GetLimit() - GetVertexCount(), 0); }
    /// Whether something was dropped at the bound since the last call; the mark is taken off.
    bool TakeCut() { return std::exchange(cut, false); }
    bool WasCut() const { return cut; }
    /// For a user that leaves out part of what it was given, to stay within the bound.
    void MarkCut() { cut = true; }

    void AddVertex(const Vertex& vertex);
    /// Throws unless all three vertices have been added, or were dropped at the bound.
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

    /// Keeps the first `count` indices, rounded down to whole quads, and the vertices up to the last they use; what
    /// goes counts as cut at the bound.
    void KeepIndices(size_t count);
    /// Gives back the memory beyond what the mesh holds now, or than `keptVertices` would take, when a larger one took
    /// it.
    void ReleaseSlack(size_t keptVertices = 0);

    void FillMesh(Mesh& mesh) const;

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    int limit = -1;
    bool cut = false;
};

/// Logs that what `owner` draws was cut at `MeshBounds`. Its caller logs once while the graphic stays cut.
void LogCutMesh(std::string_view owner);

}  // namespace zorva::engine
