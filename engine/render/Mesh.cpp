/*
 * Keeps vertices, indices and sub meshes in memory and hands them to the graphics device when a
 * draw asks. A vertex has room for every attribute, so a set of channel bits records which ones
 * were really given, and the getters return nothing for the others. Edits merely mark the bounds
 * and the device's copy as stale; GetBounds and Prepare catch up later. Indices are checked
 * against the vertices on entry, so positions must be set before triangles, and before the other
 * channels, whose length has to match.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "core/collections/ReleaseSlack.h"
#include "engine/Engine.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {
namespace {

// The place in this table is the channel number, which also shifts FirstUvChannel to that
// channel's bit.
constexpr Vector4 Vertex::*UvMembers[Mesh::UvChannelCount] = {&Vertex::uv0, &Vertex::uv1, &Vertex::uv2, &Vertex::uv3};

template <class Index>
void CheckIndices(std::span<const Index> indices, size_t vertexCount) {
    for (const Index index : indices) CheckIndex(index, vertexCount);
}

/// Adds a unit square that faces `normal`, `distance` away from the origin.
void AppendFace(Mesh& mesh, Vector3 normal, Vector3 up, float distance) {
    // Bottom left, top right, bottom right, top left. The two triangles share the diagonal from 0
    // to 1 and are wound so that RecalculateNormals would give the same normal again.
    constexpr Vector2 Corners[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    constexpr uint32_t Triangles[] = {0, 1, 2, 1, 0, 3};
    const Vector3 right = Vector3::Cross(normal, up);
    Vertex vertices[4];
    for (size_t index = 0; index < 4; ++index) {
        const Vector2 corner = Corners[index];
        // Subtracting a half centres the square, so its corners lie half a unit to each side along
        // right and up.
        vertices[index] = {.position = normal * distance + right * (corner.x - 0.5f) + up * (corner.y - 0.5f),
                           .normal = normal,
                           .tangent = Vector4(right, -1),
                           .uv0 = Vector4(corner)};
    }
    mesh.Append(vertices, Triangles);
}

struct BuiltInMeshes {
    BuiltInMeshes() {
        quad.SetName("Quad");
        AppendFace(quad, Vector3::Back, Vector3::Up, 0);
        // Each face brings four vertices of its own, 24 in all with 36 indices. Shared corners
        // couldn't hold a separate normal for each face.
        cube.SetName("Cube");
        for (const Vector3 side : {Vector3::Back, Vector3::Forward, Vector3::Left, Vector3::Right}) {
            AppendFace(cube, side, Vector3::Up, 0.5f);
        }
        // These faces need another up direction: the cross product of parallel vectors is zero and
        // would leave the face without width.
        for (const Vector3 end : {Vector3::Up, Vector3::Down}) AppendFace(cube, end, Vector3::Forward, 0.5f);
    }

    Mesh quad;
    Mesh cube;
};

}  // namespace

Mesh* Mesh::Quad() {
    // One instance serves all callers, so an edit to it would show wherever the quad is drawn.
    return &Engine::Get<BuiltInMeshes>().quad;
}

Mesh* Mesh::Cube() {
    return &Engine::Get<BuiltInMeshes>().cube;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    subMeshStarts.clear();
    channels = 0;
    boundsAreStale = deviceIsStale = true;
}

void Mesh::ReleaseSlack() {
    zorva::ReleaseSlack(vertices, vertices.size());
    zorva::ReleaseSlack(indices, indices.size());
}

Mesh* Mesh::Clone() const {
    Mesh* copy = NewAsset<Mesh>();
    copy->SetName(GetName());
    copy->vertices = vertices;
    copy->indices = indices;
    copy->subMeshStarts = subMeshStarts;
    copy->channels = channels;
    // Copies the bounds as well, because ones set by hand could not be recovered from the
    // vertices. The device's geometry is not shared; the copy gets its own at its first Prepare.
    copy->SetBounds(GetBounds());
    return copy;
}

void Mesh::SetGeometry(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
    // Empties the mesh before the spans are read, so they must not point into this mesh's own
    // data.
    Clear();
    Append(newVertices, newIndices);
}

std::span<Vertex> Mesh::Append(std::span<const Vertex> moreVertices, std::span<const uint32_t> moreIndices) {
    // The given indices count from the first given vertex. They are checked before anything
    // changes, so a bad one leaves the mesh as it was.
    CheckIndices(moreIndices, moreVertices.size());
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), moreVertices.begin(), moreVertices.end());
    // In a mesh that already has 4 vertices, a given index 2 is stored as 6. No sub mesh is
    // started, so the indices extend the last one.
    for (const uint32_t index : moreIndices) indices.push_back(base + index);
    // Whole vertices were given, so every channel counts as present, even for the vertices that
    // were there before.
    channels = AllChannels;
    return EditVertices().subspan(base);
}

std::span<Vertex> Mesh::EditVertices() {
    // Marks the data stale when the span is handed out, not when it is written. After a later
    // GetBounds or Prepare, ask for a new span before writing again; one kept from earlier would
    // change vertices unnoticed. Adding vertices can invalidate the span as well.
    boundsAreStale = deviceIsStale = true;
    return vertices;
}

template <class Stored, class Given>
void Mesh::WriteChannel(int channel, Stored Vertex::*member, std::span<const Given> values) {
    // An empty span is allowed and removes the channel: the field returns to its default in each
    // vertex and the bit is cleared.
    if (!values.empty() && values.size() != vertices.size()) {
        Throw<ArgumentError>("Mesh \"{}\" has {} vertices, but got {} values", GetName(), vertices.size(),
                             values.size());
    }
    for (size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].*member = values.empty() ? Vertex().*member : Stored(values[index]);
    }
    channels = values.empty() ? channels & ~channel : channels | channel;
    // The bounds aren't marked here, since they depend on positions alone; SetPositions does that
    // itself.
    deviceIsStale = true;
}

template <class Wanted, class Stored>
std::vector<Wanted> Mesh::ReadChannel(int channel, Stored Vertex::*member) const {
    std::vector<Wanted> values;
    // An empty result means that the channel was never given, as opposed to a list of default
    // values.
    if ((channels & channel) != channel) return values;
    values.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        if constexpr (std::is_same_v<Wanted, Vector2>) {
            values.push_back((vertex.*member).XY());
        } else {
            values.push_back(vertex.*member);
        }
    }
    return values;
}

void Mesh::SetPositions(std::span<const Vector3> values) {
    // Shrinking must not strand an index. With an index 3 in use, three positions are refused,
    // because they would leave vertices 0 to 2. Growing can't break an index, so it skips the
    // check.
    if (values.size() < vertices.size()) CheckIndices(GetIndices(), values.size());
    // Sets the vertex count that the other channels have to match; added vertices start with
    // defaults in their other fields.
    vertices.resize(values.size());
    WriteChannel(PositionChannel, &Vertex::position, values);
    boundsAreStale = true;
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    WriteChannel(NormalChannel, &Vertex::normal, values);
}

void Mesh::SetTangents(std::span<const Vector4> values) {
    WriteChannel(TangentChannel, &Vertex::tangent, values);
}

void Mesh::SetColors(std::span<const Color> values) {
    WriteChannel(ColorChannel, &Vertex::color, values);
}

void Mesh::SetUVs(int channel, std::span<const Vector2> values) {
    const auto member = At(UvMembers, channel);
    WriteChannel(FirstUvChannel << channel, member, values);
}

void Mesh::SetUVs(int channel, std::span<const Vector4> values) {
    const auto member = At(UvMembers, channel);
    WriteChannel(FirstUvChannel << channel, member, values);
}

std::vector<Vector3> Mesh::GetPositions() const {
    return ReadChannel<Vector3>(PositionChannel, &Vertex::position);
}

std::vector<Vector3> Mesh::GetNormals() const {
    return ReadChannel<Vector3>(NormalChannel, &Vertex::normal);
}

std::vector<Vector4> Mesh::GetTangents() const {
    return ReadChannel<Vector4>(TangentChannel, &Vertex::tangent);
}

std::vector<Color> Mesh::GetColors() const {
    return ReadChannel<Color>(ColorChannel, &Vertex::color);
}

std::vector<Vector2> Mesh::GetUVs(int channel) const {
    const auto member = At(UvMembers, channel);
    return ReadChannel<Vector2>(FirstUvChannel << channel, member);
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    CheckTriangles(triangles);
    indices.assign(triangles.begin(), triangles.end());
    // All triangles now form a single sub mesh. The bounds stay valid, as they come from the
    // vertices whether or not a triangle uses them.
    subMeshStarts.clear();
    deviceIsStale = true;
}

std::vector<int> Mesh::GetTriangles() const {
    return {indices.begin(), indices.end()};
}

void Mesh::AddSubMesh(std::span<const int> triangles) {
    CheckTriangles(triangles);
    // Just the starts of the second and later sub meshes are stored, the first being 0. Adding 6
    // indices and then 3 leaves the list at {6}.
    if (!indices.empty()) subMeshStarts.push_back(indices.size());
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    deviceIsStale = true;
}

IndexRange Mesh::GetSubMesh(int index) const {
    const size_t place = CheckIndex(index, GetSubMeshCount());
    // With starts {6} and 9 indices, sub mesh 0 is 6 indices from 0 and sub mesh 1 is 3 indices
    // from 6. The last one ends where the indices end.
    const size_t first = place == 0 ? 0 : subMeshStarts[place - 1];
    const size_t end = place < subMeshStarts.size() ? subMeshStarts[place] : indices.size();
    return {first, end - first};
}

void Mesh::CheckTriangles(std::span<const int> triangles) const {
    if (triangles.size() % 3 != 0)
        Throw<ArgumentError>("{} indices are no whole number of triangles", triangles.size());
    CheckIndices(triangles, vertices.size());
}

Bounds Mesh::GetBounds() const {
    if (!boundsAreStale) return bounds;
    // Begins at a vertex rather than at zero, so that a mesh far from the origin doesn't get
    // bounds that stretch to it. A mesh without vertices gets empty bounds at the origin.
    Vector3 min = vertices.empty() ? Vector3::Zero : vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    boundsAreStale = false;
    return bounds = Bounds::FromMinMax(min, max);
}

void Mesh::SetBounds(Bounds value) {
    // The given bounds hold until positions change or EditVertices, Append or Clear is called.
    bounds = value;
    boundsAreStale = false;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners = GetIndices().subspan(first, 3);
        const Vector3 origin = vertices[corners[0]].position;
        // The cross product is left at its full length, twice the triangle's area, so large
        // triangles weigh more in a shared vertex. Legs of 2 and 1 at a right angle add a vector
        // of length 2.
        const Vector3 normal =
            Vector3::Cross(vertices[corners[1]].position - origin, vertices[corners[2]].position - origin);
        for (const uint32_t corner : corners) normals[corner] += normal;
    }
    // Not Normalized(), which would give zero for small triangles.
    for (Vector3& normal : normals) normal /= math::Max(normal.Magnitude(), std::numeric_limits<float>::min());
    // Storing through the setter also marks the normals as present and the device's copy as stale.
    // Vertices that no triangle uses keep a zero normal.
    SetNormals(normals);
}

GpuId Mesh::Prepare(GraphicsDevice& device) const {
    if (!gpuGeometry) {
        gpuGeometry = {GpuKind::Geometry, device.CreateGeometry()};
        // A new geometry has no contents yet, so it needs an upload even if the mesh hasn't
        // changed since an earlier one.
        deviceIsStale = true;
    }
    // Reads and resets the flag in one step, so repeated draws of an unchanged mesh upload
    // nothing.
    if (std::exchange(deviceIsStale, false)) device.UploadGeometry(gpuGeometry.Id(), vertices, indices);
    return gpuGeometry.Id();
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    // The setters are wrapped because they take spans, while the described properties pass
    // vectors. "uv" and "uv2" are channels 0 and 1.
    type.Base<Asset>()
        .Factory([] { return NewAsset<Mesh>(); })
        .Property("vertices", &Mesh::GetPositions,
                  [](Mesh& self, std::vector<Vector3> values) { self.SetPositions(values); })
        .Property("normals", &Mesh::GetNormals,
                  [](Mesh& self, std::vector<Vector3> values) { self.SetNormals(values); })
        .Property("tangents", &Mesh::GetTangents,
                  [](Mesh& self, std::vector<Vector4> values) { self.SetTangents(values); })
        .Property("colors", &Mesh::GetColors, [](Mesh& self, std::vector<Color> values) { self.SetColors(values); })
        .Property(
            "uv", [](const Mesh& self) { return self.GetUVs(0); },
            [](Mesh& self, std::vector<Vector2> values) { self.SetUVs(0, values); })
        .Property(
            "uv2", [](const Mesh& self) { return self.GetUVs(1); },
            [](Mesh& self, std::vector<Vector2> values) { self.SetUVs(1, values); })
        .Property("triangles", &Mesh::GetTriangles,
                  [](Mesh& self, std::vector<int> values) { self.SetTriangles(values); })
        .Property("bounds", &Mesh::GetBounds, &Mesh::SetBounds)
        .Property("vertexCount", &Mesh::GetVertexCount)
        .Property("subMeshCount", &Mesh::GetSubMeshCount)
        .Method("Clear", &Mesh::Clear)
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals);
}

}  // namespace zorva::engine
