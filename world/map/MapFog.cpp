/*
 * Makes the meshes of the map's fog and moves them. One component covers the camera's view with a
 * quad, another hands the camera image to a material, a third draws a grey quad that may expire,
 * and the last ripples a ground grid. They share no state; each builds its mesh when it wakes or
 * starts, and the last two keep changing theirs in their updates.
 */
#include "world/map/MapFog.h"

#include "base/TypeBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "world/map/QuadMesh.h"

namespace zorva {

using namespace engine;

void WorldMapFogController::Describe(TypeBuilder<WorldMapFogController>& type) {
    type.Base<Behaviour>().Field("worldCamera", &WorldMapFogController::worldCamera);
}

void WorldMapFogController::Awake() {
    Require(GetComponent<MeshFilter>()).SetMesh(CreateFullScreenMesh());
}

Mesh* WorldMapFogController::CreateFullScreenMesh() const {
    // The orthographic size is half the height: size 5 at aspect 2 gives a quad of 20 by 10. It is
    // measured once, in Awake, so a later change of the camera does not reach the mesh.
    const float height = 2 * worldCamera->orthographicSize;
    Mesh* screenMesh = NewAsset<Mesh>();
    BuildQuad(*screenMesh, CenteredCorners({height * worldCamera->GetAspect(), height}), WholeTexture);
    return screenMesh;
}

void FogCameraController::Describe(TypeBuilder<FogCameraController>& type) {
    type.Base<Behaviour>().Field("material", &FogCameraController::material);
}

void FogCameraController::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // The material only receives the image for use elsewhere; the copy below is made without it.
    if (material) material->SetMainTexture(source);
    Graphics::Blit(source, destination);
}

void ResourceMapFogCameraController::Describe(TypeBuilder<ResourceMapFogCameraController>& type) {
    type.Base<FogCameraController>();
}

void FogElementSetting::Describe(TypeBuilder<FogElementSetting>& type) {
    type.Base<ThreadMonoBehavior>()
        .Field("mValue", &FogElementSetting::mValue)
        .Field("delayTime", &FogElementSetting::delayTime);
}

void FogElementSetting::Awake() {
    currDelay = delayTime;
    BuildMesh();
}

void FogElementSetting::CustomUpdate() {
    // A delay of 0 or less means that the element does not expire.
    if (delayTime > 0) {
        currDelay -= Time::GetDeltaTime();
        if (currDelay <= 0) Destroy(GetGameObject());
    }
    // Stores the new value and compares the old one in a single step, so the mesh is rebuilt only
    // after a change.
    if (std::exchange(prevValue, mValue) != mValue) BuildMesh();
}

void FogElementSetting::BuildMesh() {
    Mesh& mesh = *Require(GetComponent<MeshFilter>()).GetMesh();
    BuildQuad(mesh, CenteredCorners(Vector2::One), WholeTexture, {mValue, mValue, mValue});
}

void FogGroundMesh::Describe(TypeBuilder<FogGroundMesh>& type) {
    type.Base<Behaviour>()
        .Field("cellSize", &FogGroundMesh::cellSize)
        .Field("rowCount", &FogGroundMesh::rowCount)
        .Field("colCount", &FogGroundMesh::colCount)
        .Field("apSpeed", &FogGroundMesh::apSpeed)
        .Field("waveStep", &FogGroundMesh::waveStep)
        .Field("waveHeight", &FogGroundMesh::waveHeight)
        .Field("waveMulti", &FogGroundMesh::waveMulti);
}

void FogGroundMesh::Start() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    // The counts are also divisors of the texture coordinates below.
    if (rowCount < 1 || colCount < 1) Throw<ArgumentError>("The fog grid of \"{}\" has no squares", GetName());

    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
    for (int row = 0; row <= rowCount; ++row) {
        for (int column = 0; column <= colCount; ++column) {
            const auto corner = static_cast<uint32_t>(vertices.size());
            // The same column in the next row. A row has colCount + 1 corners: with 3 columns,
            // corner 1 has corner 5 behind it.
            const uint32_t behind = corner + colCount + 1;
            // The last row and column give corners but start no square.
            if (row < rowCount && column < colCount)
                triangles.insert(triangles.end(), {corner, behind, corner + 1, behind, behind + 1, corner + 1});
            // Red rises over the first rows, 0, 0.5, then 1 for the rest.
            vertices.push_back({.position = Vector3(column, 0, row) * static_cast<float>(cellSize),
                                .normal = Vector3::Up,
                                .color = Color(math::Min(0.5f * row, 1), 0, 0, 0),
                                .uv0 = Vector4(Vector2(column, row) / Vector2(colCount, rowCount))});
        }
    }
    mesh = filter->GetMesh();
    mesh->SetGeometry(vertices, triangles);
}

void FogGroundMesh::Update() {
    if (!mesh) return;
    for (Vertex& vertex : mesh->EditVertices()) {
        const float distance = Vector2::Distance({vertex.position.x, vertex.position.z}, currPt);
        // Brings the sine from -1..1 to 0..waveHeight. As `kk` is subtracted, its growth moves the
        // rings outwards from `currPt`, given a positive waveMulti.
        vertex.position.y = waveHeight * (std::sin(distance * waveMulti - kk) + 1) / 2;
    }
    // Added per call, not per second, as is apSpeed below, so the pace follows the frame rate.
    kk += waveStep;
    // The centre of the rings goes to and fro along x. It turns only after reaching 0 or passing
    // the grid's width, and in between keeps its direction.
    if (currPt.x <= 0) {
        apDir = 1;
    } else if (currPt.x > static_cast<float>(cellSize) * colCount) {
        apDir = -1;
    }
    currPt.x += apSpeed * apDir;
}

}  // namespace zorva
