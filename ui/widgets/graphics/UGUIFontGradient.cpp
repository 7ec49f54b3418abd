/*
 * Recolours a mesh's triangle stream in runs of m_Everyword vertices, blending each run from its
 * own highest vertex to its lowest.
 */
#include "ui/widgets/graphics/UGUIFontGradient.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "ui/widgets/graphics/Effect.h"

namespace zorva::ui {

using engine::Vertex;

void UGUIFontGradient::ModifyMesh(engine::MeshBuilder& vh) {
    // A group size of 0 would never shorten `rest`, and the loop below would not end.
    if (!IsActiveAndEnabled() || m_Everyword < 1) return;
    EditTriangleStream(vh, [this](std::span<Vertex> rest) {
        for (; std::ssize(rest) >= m_Everyword; rest = rest.subspan(m_Everyword)) ColorGroup(rest.first(m_Everyword));
    });
}

void UGUIFontGradient::ColorGroup(std::span<Vertex> group) const {
    const auto [lowest, highest] =
        std::ranges::minmax(group, {}, [](const Vertex& vertex) { return vertex.position.y; });
    for (Vertex& vertex : group) SettingVertexColor(vertex, highest.position.y, lowest.position.y);
}

void UGUIFontGradient::SettingVertexColor(Vertex& vertex, float topy, float bottomy) const {
    // Between 10 and 0, a vertex at 7.5 has depth 0.25. A flat group gets depth 0, and so
    // topColor, where the division would be by zero.
    const float depth = topy > bottomy ? (topy - vertex.position.y) / (topy - bottomy) : 0;
    vertex.color = engine::Color32::Lerp(topColor, bottomColor, depth);
}

void UGUIFontGradient::Describe(TypeBuilder<UGUIFontGradient>& type) {
    type.Base<BaseMeshEffect>()
        .Field("topColor", &UGUIFontGradient::topColor)
        .Field("bottomColor", &UGUIFontGradient::bottomColor)
        .Field("m_Everyword", &UGUIFontGradient::m_Everyword);
}

}  // namespace zorva::ui
