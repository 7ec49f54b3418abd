#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// Breaks meshes into pieces for the scripts' effects. A mesh that is cut into meshes needs normals, tangents and UVs.
class MeshUtils {
public:
    using Meshes = std::vector<Handle<engine::Mesh>>;

    static void Describe(TypeBuilder<MeshUtils>& type);

    /// Runs of that many triangles, each with its vertices in the order of their first use.
    static Meshes BreakMesh(const engine::Mesh& SrcMesh, int BreakTrianglesCount);
    /// The vertex indices of each group of triangles. A group is a triangle and the later ones that touch it, so a long
    /// strip comes in several.
    static std::vector<std::vector<int>> BreakMeshConnectData(const engine::Mesh& srcMesh);
    /// Those groups as meshes, with their vertices in the source's order.
    static Meshes BreakMeshConnectMesh(const engine::Mesh& srcMesh);

    /// Shatters an object with a mesh like the built-in quad into a grid of thick, uneven shards under a new root, and
    /// pushes the four in the middle apart. The object itself stays. Null for a grid below 2 x 2, or no thickness.
    static engine::GameObject* ExplosionGameObject(engine::GameObject& srcGo, int rows, int cols, float thick,
                                                   int forces, bool useGravity, float mass);
};

/// Gives the renderer of a copied template its lightmap back, and then removes itself.
class MeshLightmapSetting final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<MeshLightmapSetting>& type);

    void LoadSettings();

    int lightmapIndex = 0;
    engine::Vector4 lightmapScaleOffset;

private:
    void Awake() override;
};

}  // namespace zorva
