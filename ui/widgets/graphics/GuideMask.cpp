/*
 * Builds a flat square cover with a rectangular hole at the object's origin, and tells a raycast
 * whether it meets the cover or the hole. Drawing and hit test share width and height, and
 * SetPosAndSize rebuilds the mesh only when these change.
 */
#include "ui/widgets/graphics/GuideMask.h"

#include <array>
#include <cmath>

#include "base/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace zorva::ui {

using engine::Vector3;

void GuideMask::Start() {
    mesh = engine::NewAsset<engine::Mesh>();
    UpdateMesh();
}

void GuideMask::SetPosAndSize(float x, float y, float w, float h) {
    GetTransform()->SetLocalPosition({x, y, 0});
    if (w == width && h == height) return;
    width = w;
    height = h;
    UpdateMesh();
}

void GuideMask::UpdateMesh() {
    if (!mesh) return;
    // The corners of the cover and then of the hole, each top left, top right, bottom left, bottom right.
    std::vector<Vector3> corners;
    for (const auto [x, y] : {engine::Vector2(MAX_WIDTH, MAX_HEIGHT) / 2, engine::Vector2(width, height) / 2}) {
        corners.insert(corners.end(), {{-x, y, 0}, {x, y, 0}, {-x, -y, 0}, {x, -y, 0}});
    }
    // Corners 0 to 3 are the cover's and 4 to 7 the hole's. Each strip takes two triangles, in the
    // order top, right, bottom, left.
    static constexpr std::array triList = {0, 1, 4, 4, 1, 5, 5, 1, 7, 7, 1, 3, 7, 3, 2, 7, 2, 6, 6, 2, 4, 4, 2, 0};
    mesh->Clear();
    mesh->SetPositions(corners);
    mesh->SetTriangles(triList);
    if (auto* mf = GetComponent<engine::MeshFilter>()) mf->SetMesh(mesh.get());
}

bool GuideMask::IsRaycastLocationValid(const engine::Ray& ray) const {
    const Vector3 origin = GetTransform()->InverseTransformPoint(ray.origin);
    const Vector3 direction = GetTransform()->InverseTransformVector(ray.direction);
    // Follows the ray to the plane z = 0: from z = -10 with a direction of z = 2, the point is
    // five directions on. A ray parallel to the plane counts by its origin.
    const Vector3 point = direction.z == 0 ? origin : origin - direction * (origin.z / direction.z);
    return std::abs(point.x) >= width / 2 || std::abs(point.y) >= height / 2;
}

void GuideMask::Describe(TypeBuilder<GuideMask>& type) {
    type.Base<Behaviour>()
        .Field("width", &GuideMask::width)
        .Field("height", &GuideMask::height)
        .Method("SetPosAndSize", &GuideMask::SetPosAndSize)
        .Method("UpdateMesh", &GuideMask::UpdateMesh);
}

}  // namespace zorva::ui
