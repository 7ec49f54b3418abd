#include "engine/ui/mesh/MeshBuilder.h"

#include <array>

#include "base/Errors.h"
#include "engine/render/Mesh.h"

namespace zorva::engine {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    const auto checked = [this](int index) { return static_cast<uint32_t>(CheckIndex(index, vertices.size())); };
    indices.insert(indices.end(), {checked(a), checked(b), checked(c)});
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners) {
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
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void MeshBuilder::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const uint32_t index : indices) stream.push_back(vertices[index]);
}

void MeshBuilder::AddTriangleStream(std::span<const Vertex> stream) {
    for (const Vertex& vertex : stream.first(stream.size() / 3 * 3)) {
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

void MeshBuilder::FillMesh(Mesh& mesh) const {
    mesh.SetGeometry(vertices, indices);
}

}  // namespace zorva::engine
