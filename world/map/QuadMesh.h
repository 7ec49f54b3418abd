#pragma once

#include <array>

#include "engine/math/Color.h"

namespace zorva {

namespace engine {
class Mesh;
}

/// The map's quads number their corners top-left, bottom-left, top-right, bottom-right.
using QuadCorners = std::array<engine::Vector2, 4>;

inline constexpr std::array<int, 6> QuadTriangles = {1, 2, 3, 2, 1, 0};
inline constexpr QuadCorners WholeTexture = {{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};

/// The corners of a rectangle around the origin.
constexpr QuadCorners CenteredCorners(engine::Vector2 size) {
    const engine::Vector2 half = size / 2;
    return {{{-half.x, half.y}, {-half.x, -half.y}, {half.x, half.y}, {half.x, -half.y}}};
}

/// Replaces all that the mesh holds by one quad at z = 0.
void BuildQuad(engine::Mesh& mesh, const QuadCorners& points, const QuadCorners& uvs,
               engine::Color color = engine::Color::White);
/// Keeps the triangles and the colours.
void MoveQuad(engine::Mesh& mesh, const QuadCorners& points, const QuadCorners& uvs);

}  // namespace zorva
