#pragma once

#include "engine/render/Vertex.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace zorva::ui {

/// Colours each character of the text on its object with a vertical gradient.
class UGUIFontGradient : public engine::BaseMeshEffect {
public:
    static void Describe(TypeBuilder<UGUIFontGradient>& type);

    void ModifyMesh(engine::MeshBuilder& vh) override;

    engine::Color32 topColor = engine::Color::White;
    engine::Color32 bottomColor = engine::Color::White;
    /// How many vertices of the triangle stream one gradient spans. Those after the last whole group keep their colour.
    int m_Everyword = 6;

private:
    void ColorGroup(std::span<engine::Vertex> group) const;
    void SettingVertexColor(engine::Vertex& vertex, float topy, float bottomy) const;
};

}  // namespace zorva::ui
