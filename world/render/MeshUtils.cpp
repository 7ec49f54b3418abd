/*
 * Cuts meshes into smaller ones, turns a quad into physical shards and hands lightmap settings to
 * a renderer. The Break methods choose lists of triangles, by count or by shared vertices;
 * GetIndexMap renumbers the vertices in use, and CreateNewSubMesh copies them into a new mesh.
 * ExplosionGameObject lays a jittered grid over the quad, makes a box of each cell and gives it a
 * body, a mass and a push. The source meshes are only read, and the source object stays as it is.
 */
#include "world/render/MeshUtils.h"

#include <algorithm>
#include <set>

#include "base/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace zorva {

using namespace engine;

namespace {

using Indices = std::vector<int>;
/// From an old vertex index to a new one.
using IndexMap = OrderedMap<int, uint32_t>;

/// Numbers the indices by their first appearance.
IndexMap GetIndexMap(std::span<const int> indices) {
    IndexMap map;
    // The size is read before the entry is added, so it is the next free number, and a repeated
    // index keeps its first: 7, 3, 7, 5 gives 7 to 0, 3 to 1 and 5 to 2.
    for (const int index : indices) map.TryAdd(index, static_cast<uint32_t>(map.size()));
    return map;
}

void RequireAllChannels(const Mesh& mesh) {
    if (!mesh.GetIndices().empty() &&
        (mesh.GetNormals().empty() || mesh.GetTangents().empty() || mesh.GetUVs().empty()))
        Throw<ArgumentError>("Mesh \"{}\" needs normals, tangents and UVs to be broken", mesh.GetName());
}

// The map must hold each index of the triangles, and its keys must stand in the order of their
// numbers, since vertices are added in key order and addressed by number. Position, normal,
// tangent and the first UV are all that is carried over.
Mesh* CreateNewSubMesh(const Mesh& source, std::span<const int> triangles, const IndexMap& map) {
    std::vector<Vertex> vertices;
    for (const int index : map.Keys()) {
        const Vertex& from = source.GetVertices()[index];
        vertices.push_back(
            {.position = from.position, .normal = from.normal, .tangent = from.tangent, .uv0 = from.uv0});
    }
    std::vector<uint32_t> indices;
    for (const int index : triangles) indices.push_back(map.At(index));
    Mesh* piece = NewAsset<Mesh>();
    piece->SetGeometry(vertices, indices);
    return piece;
}

/// For each triangle, the later ones that share a vertex with it.
std::vector<std::set<size_t>> FindLaterNeighbours(const Mesh& mesh) {
    const std::span<const uint32_t> indices = mesh.GetIndices();
    std::vector<std::set<size_t>> neighbours(indices.size() / 3);
    std::vector<std::vector<size_t>> usersOfVertex(mesh.GetVertices().size());
    for (size_t triangle = 0; triangle < neighbours.size(); ++triangle) {
        for (const uint32_t vertex : indices.subspan(3 * triangle, 3)) {
            for (const size_t earlier : usersOfVertex[vertex]) {
                // A degenerate triangle that names a vertex twice meets itself here.
                if (earlier != triangle) neighbours[earlier].insert(triangle);
            }
            usersOfVertex[vertex].push_back(triangle);
        }
    }
    return neighbours;
}

/// Each free triangle takes its free neighbours along, into the group of its first taken neighbour or else a new one.
/// Gives three vertex indices for each triangle of each group.
std::vector<Indices> CreatTrisConnentGroup(const Mesh& mesh) {
    const std::vector<std::set<size_t>> neighbours = FindLaterNeighbours(mesh);
    std::vector<std::optional<size_t>> owner(neighbours.size());
    std::vector<Indices> groups;
    const auto take = [&](size_t triangle, size_t group) {
        owner[triangle] = group;
        std::ranges::copy(mesh.GetIndices().subspan(3 * triangle, 3), std::back_inserter(groups[group]));
    };
    for (size_t seed = 0; seed < neighbours.size(); ++seed) {
        // For triangles (0,1,2), (2,1,3) and (3,4,5), the first takes the second along, but the
        // third starts a group of its own: its link to the second is noted only with the second,
        // which is already taken and passes nothing on.
        if (owner[seed]) continue;
        const auto taken =
            std::ranges::find_if(neighbours[seed], [&](size_t other) { return owner[other].has_value(); });
        // A later neighbour can be taken already: if triangle 2 touches both 0 and 1, which don't
        // touch each other, 0 takes it and 1 then joins the group of 0.
        const size_t group = taken != neighbours[seed].end() ? *owner[*taken] : groups.size();
        if (group == groups.size()) groups.emplace_back();
        take(seed, group);
        for (const size_t other : neighbours[seed]) {
            if (!owner[other]) take(other, group);
        }
    }
    return groups;
}

/// The corners of the shards, row by row from the bottom. The outline stays that of the quad.
std::vector<Vertex> CreateDebrisMesh(const Mesh& quad, int rows, int cols) {
    if (quad.GetUVs().size() < 4) Throw<ArgumentError>("Mesh \"{}\" is no quad with UVs", quad.GetName());
    // Vertex 0 must be the lower-left corner, 2 the lower-right and 3 the upper-left, in the XY
    // plane. The lengths are distances and so never negative, whereas the UV differences keep
    // their sign, so a mirrored picture stays mirrored.
    const Vertex& origin = quad.GetVertices()[0];
    const Vertex& alongX = quad.GetVertices()[2];
    const Vertex& alongY = quad.GetVertices()[3];
    const Vector2 size(Vector3::Distance(origin.position, alongX.position),
                       Vector3::Distance(origin.position, alongY.position));
    const Vector2 uvSize(alongX.uv0.x - origin.uv0.x, alongY.uv0.y - origin.uv0.y);
    const auto jittered = [](int line, int last) {
        const float jitter = line > 0 && line < last ? random::Range(-0.2f, 0.2f) : 0;
        return (static_cast<float>(line) + jitter) / static_cast<float>(last);
    };

    std::vector<Vertex> grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= cols; ++column) {
            const Vector2 place{jittered(column, cols), jittered(row, rows)};
            grid.push_back({.position = Vector3(origin.position.XY() + size * place),
                            .uv0 = Vector4(origin.uv0.XY() + uvSize * place)});
        }
    }
    return grid;
}

/// The box of the cell whose lower-left corner is `first`.
Mesh* CreateExplosionDebris(std::span<const Vertex> grid, size_t first, int cols, Vector3 srcScale, float thick) {
    constexpr uint32_t Triangles[] = {0, 1, 2, 0, 3, 1, 4, 3, 0, 4, 7, 3, 6, 7, 4, 6, 5, 7,
                                      2, 5, 6, 2, 1, 5, 3, 5, 1, 3, 7, 5, 4, 2, 6, 4, 0, 2};
    // Lower left, upper right, lower right, upper left: the triangle table rests on this order. A
    // row has cols + 1 points, so with 4 columns and first 6 these are 6, 12, 7 and 11.
    const size_t corners[] = {first, first + cols + 2, first + 1, first + cols + 1};
    Vertex vertices[8];
    for (size_t index = 0; index < std::size(vertices); ++index) {
        Vertex& vertex = vertices[index] = grid[corners[index % 4]];
        // The thickness is added after scaling, so the source's scale doesn't alter it.
        vertex.position = Vector3::Scale(vertex.position, srcScale) + Vector3(0, 0, index < 4 ? 0 : thick);
    }
    Mesh* box = NewAsset<Mesh>();
    box->SetGeometry(vertices, Triangles);
    return box;
}

/// The four shards around the middle fly apart diagonally, and all drift towards the viewer.
Vector3 PushOf(int row, int column, int rows, int cols, int forces) {
    // With 4 columns, columns 1 and 2 give 0 and 1, the middle pair. In a 4 by 4 grid with forces
    // 60, row 1 and column 2 give a push of (60, -60, -2). The drift comes from a whole-number
    // division, so forces from 0 to 29 give none.
    const int right = column - cols / 2 + 1;
    const int up = row - rows / 2 + 1;
    const bool isCentral = (right == 0 || right == 1) && (up == 0 || up == 1);
    const Vector2 away = isCentral ? Vector2(2 * right - 1, 2 * up - 1) : Vector2::Zero;
    return Vector3(away * static_cast<float>(forces), static_cast<float>(-(forces / 30)));
}

Rigidbody& CreateShard(Transform* root, Mesh* box, Material* material) {
    GameObject* shard = GameObject::Create("Shard", root);
    shard->SetLayer(root->GetGameObject()->GetLayer());
    shard->AddComponent<MeshFilter>()->SetMesh(box);
    shard->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // The jitter is small enough to leave the cells convex, so the hull has the shape of the box.
    shard->AddComponent<MeshCollider>()->convex = true;
    return *shard->AddComponent<Rigidbody>();
}

}  // namespace

MeshUtils::Meshes MeshUtils::BreakMesh(const Mesh& SrcMesh, int BreakTrianglesCount) {
    Meshes pieces;
    if (BreakTrianglesCount < 1) return pieces;
    RequireAllChannels(SrcMesh);
    const Indices triangles = SrcMesh.GetTriangles();
    for (std::span<const int> rest = triangles; rest.size() >= 3;) {
        // BreakTrianglesCount is the size of a piece, not the number of pieces: 10 triangles by 4
        // give pieces of 4, 4 and 2.
        const std::span<const int> slice = rest.first(3 * std::min<size_t>(rest.size() / 3, BreakTrianglesCount));
        pieces.emplace_back(CreateNewSubMesh(SrcMesh, slice, GetIndexMap(slice)));
        rest = rest.subspan(slice.size());
    }
    return pieces;
}

std::vector<Indices> MeshUtils::BreakMeshConnectData(const Mesh& srcMesh) {
    std::vector<Indices> groups = CreatTrisConnentGroup(srcMesh);
    // Leaves the distinct vertex indices in order of appearance: 0, 1, 2, 2, 1, 3 becomes 0, 1, 2,
    // 3.
    for (Indices& group : groups) group = GetIndexMap(group).Keys();
    return groups;
}

MeshUtils::Meshes MeshUtils::BreakMeshConnectMesh(const Mesh& srcMesh) {
    RequireAllChannels(srcMesh);
    Meshes pieces;
    for (const Indices& group : CreatTrisConnentGroup(srcMesh)) {
        // Sorting a copy keeps the vertices in the source's order, while the triangles stay as
        // grouped: 5, 2, 9 becomes 1, 0, 2.
        Indices ascending = group;
        std::ranges::sort(ascending);
        pieces.emplace_back(CreateNewSubMesh(srcMesh, group, GetIndexMap(ascending)));
    }
    return pieces;
}

GameObject* MeshUtils::ExplosionGameObject(GameObject& srcGo, int rows, int cols, float thick, int forces,
                                           bool useGravity, float mass) {
    if (rows < 2 || cols < 2 || thick <= 0) return nullptr;
    const Mesh& quad = Require(Require(srcGo.GetComponent<MeshFilter>()).GetSharedMesh());
    Material* material = Require(srcGo.GetComponent<MeshRenderer>()).GetSharedMaterial();
    const std::vector<Vertex> grid = CreateDebrisMesh(quad, rows, cols);
    const Transform& source = *srcGo.GetTransform();

    GameObject* root = GameObject::Create("Shards");
    root->SetLayer(srcGo.GetLayer());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            const size_t first = static_cast<size_t>(row) * (cols + 1) + column;
            Mesh* box = CreateExplosionDebris(grid, first, cols, source.GetLocalScale(), thick);
            Rigidbody& body = CreateShard(root->GetTransform(), box, material);
            body.useGravity = useGravity;
            // The total mass is shared equally: 8 over 2 by 4 shards makes 1 each.
            body.mass = mass / (static_cast<float>(rows) * static_cast<float>(cols));
            body.AddForce(PushOf(row, column, rows, cols, forces));
        }
    }
    root->GetTransform()->SetPosition(source.GetPosition());
    root->GetTransform()->SetParent(source.GetParent());
    return root;
}

void MeshUtils::Describe(TypeBuilder<MeshUtils>& type) {
    type.StaticMethod("BreakMesh", &BreakMesh)
        .StaticMethod("BreakMeshConnectData", &BreakMeshConnectData)
        .StaticMethod("BreakMeshConnectMesh", &BreakMeshConnectMesh)
        .StaticMethod("ExplosionGameObject", &ExplosionGameObject);
}

void MeshLightmapSetting::Describe(TypeBuilder<MeshLightmapSetting>& type) {
    type.Base<Behaviour>()
        .Field("lightmapIndex", &MeshLightmapSetting::lightmapIndex)
        .Field("lightmapScaleOffset", &MeshLightmapSetting::lightmapScaleOffset)
        .Method("LoadSettings", &MeshLightmapSetting::LoadSettings);
}

void MeshLightmapSetting::LoadSettings() {
    Renderer& renderer = Require(GetComponent<Renderer>());
    renderer.lightmapIndex = lightmapIndex;
    renderer.lightmapScaleOffset = lightmapScaleOffset;
}

void MeshLightmapSetting::Awake() {
    LoadSettings();
    // The renderer now holds the values, so the component has done its work.
    Destroy(this);
}

}  // namespace zorva
