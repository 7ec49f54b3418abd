/*
 * Gathers vertices and triangle indices under two bounds, the vertex limit and MaxIndices. Each
 * adding call measures the room first, leaves out what does not fit and sets the cut mark, which
 * outlives Clear. Indices are positions in the one vertex list, so vertices go in before the
 * triangles that use them. The result can be unrolled into a triangle stream, changed and added
 * back, before FillMesh hands both lists to the mesh.
 */
#include "engine/ui/mesh/MeshBuilder.h"

#include <fmt/format.h>

#include <array>

#include "base/Errors.h"
#include "core/collections/ReleaseSlack.h"
#include "engine/device/Console.h"
#include "engine/render/Mesh.h"

namespace zorva::engine {
namespace {

constexpr size_t IndicesPerQuad = 6;

}  // namespace

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddVertex(const Vertex& vertex) {
    if (GetRoom() == 0) {
        cut = true;
        return;
    }
    vertices.push_back(vertex);
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // A triangle on a vertex that the bound dropped goes with it.
    const int count = GetVertexCount();
    // Only a cut builder skips quietly. Without the mark, an index past the end goes on to
    // CheckIndex, which reports the caller's mistake.
    if (cut && (a >= count || b >= count || c >= count)) return;
    if (indices.size() + 3 > MeshBounds::MaxIndices()) {
        cut = true;
        return;
    }
    const auto checked = [this](int index) { return static_cast<uint32_t>(CheckIndex(index, vertices.size())); };
    indices.insert(indices.end(), {checked(a), checked(b), checked(c)});
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners) {
    // Both bounds are tested before either list grows, so no corners are left behind without their
    // triangles.
    if (GetRoom() < 4 || indices.size() + IndicesPerQuad > MeshBounds::MaxIndices()) {
        cut = true;
        return;
    }
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax, Vector4 uv1) {
    AddQuad(std::array{
        MakeUIVertex(min, color, uvMin, uv1),
        MakeUIVertex({min.x, max.y}, color, {uvMin.x, uvMax.y}, uv1),
        MakeUIVertex(max, color, uvMax, uv1),
        MakeUIVertex({max.x, min.y}, color, {uvMax.x, uvMin.y}, uv1),
    });
}

void MeshBuilder::Append(const MeshBuilder& other) {
    // The other builder's indices count from its own start, so each is shifted by the vertices
    // already here.
    const auto first = static_cast<uint32_t>(vertices.size());
    const size_t taken = std::min(other.vertices.size(), static_cast<size_t>(GetRoom()));
    vertices.insert(vertices.end(), other.vertices.begin(),
                    other.vertices.begin() + static_cast<std::ptrdiff_t>(taken));
    if (taken == other.vertices.size() && indices.size() + other.indices.size() <= MeshBounds::MaxIndices()) {
        for (const uint32_t index : other.indices) indices.push_back(first + index);
        return;
    }
    // A triangle comes along only if all its corners did. With room for 6 of two quads' 8
    // vertices, the second quad's triangles 4-5-6 and 6-7-4 both reach past the sixth and are left
    // out.
    cut = true;
    for (size_t i = 0; i + 3 <= other.indices.size(); i += 3) {
        const std::span triangle = std::span(other.indices).subspan(i, 3);
        if (std::ranges::any_of(triangle, [&](uint32_t index) { return index >= taken; })) continue;
        if (indices.size() + 3 > MeshBounds::MaxIndices()) {
            cut = true;
            break;
        }
        for (const uint32_t index : triangle) indices.push_back(first + index);
    }
}

void MeshBuilder::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    stream.reserve(indices.size());
    // Shared corners are repeated, so a quad's four vertices become six.
    for (const uint32_t index : indices) stream.push_back(vertices[index]);
}

void MeshBuilder::AddTriangleStream(std::span<const Vertex> stream) {
    const size_t room = std::min(static_cast<size_t>(GetRoom()), MeshBounds::MaxIndices() - indices.size());
    const size_t whole = stream.size() / 3 * 3;
    // Rounded down to whole triangles: room for 10 takes 9 of 12 vertices and counts as cut. A
    // stream of 11 with room enough also gives 9, but uncut, since the odd two form no triangle.
    const size_t taken = std::min(whole, room / 3 * 3);
    cut = cut || taken < whole;
    for (const Vertex& vertex : stream.first(taken)) {
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

void MeshBuilder::KeepIndices(size_t count) {
    if (count >= indices.size()) return;
    cut = true;
    // A count of 20 keeps 18 indices, three quads. If the highest index left is 11, 12 vertices
    // stay; with no index left, none do.
    indices.resize(count / IndicesPerQuad * IndicesPerQuad);
    const auto last = std::ranges::max_element(indices);
    vertices.resize(last == indices.end() ? 0 : *last + size_t{1});
}

void MeshBuilder::ReleaseSlack(size_t keptVertices) {
    const size_t kept = std::max(keptVertices, static_cast<size_t>(GetVertexCount()));
    zorva::ReleaseSlack(vertices, kept);
    // A quad has six indices to four vertices, so 16384 kept vertices allow 24576 indices.
    // Triangles that share more may already hold a longer list, which then sets the size.
    zorva::ReleaseSlack(indices, std::max(kept * IndicesPerQuad / 4, indices.size()));
}

void LogCutMesh(std::string_view owner) {
    Console::LogWarning(
        fmt::format("Graphic: the mesh of \"{}\" is drawn only up to {} vertices", owner, MeshBounds::maxVertices));
}

void MeshBuilder::FillMesh(Mesh& mesh) const {
    mesh.SetGeometry(vertices, indices);
}

}  // namespace zorva::engine
