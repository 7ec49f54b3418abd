/*
 * Fills a mesh with one quad, or rewrites the corners and texture coordinates of the quad it
 * already holds.
 */
#include "world/map/QuadMesh.h"

#include "engine/render/Mesh.h"

namespace zorva {

using namespace engine;

void BuildQuad(Mesh& mesh, const QuadCorners& points, const QuadCorners& uvs, Color color) {
    mesh.Clear();
    // The positions must come before the triangles, which index them.
    MoveQuad(mesh, points, uvs);
    mesh.SetColors(std::array{color, color, color, color});
    mesh.SetTriangles(QuadTriangles);
}

void MoveQuad(Mesh& mesh, const QuadCorners& points, const QuadCorners& uvs) {
    mesh.SetPositions(std::array{Vector3(points[0]), Vector3(points[1]), Vector3(points[2]), Vector3(points[3])});
    mesh.SetUVs(0, uvs);
}

}  // namespace zorva
