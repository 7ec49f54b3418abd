#pragma once

#include <span>

#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {

/// The base of mesh modifiers: it has the graphic on its object rebuilt when it is switched on or off.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    static void Describe(TypeBuilder<BaseMeshEffect>& type);

protected:
    void OnEnable() override { RebuildGraphic(); }
    void OnDisable() override { RebuildGraphic(); }

    void RebuildGraphic();
};

/// Draws a moved copy of the graphic behind it, in one colour.
class Shadow : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color GetEffectColor() const { return effectColor; }
    void SetEffectColor(Color value);
    Vector2 GetEffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value);
    /// Whether the copy fades with the graphic.
    bool GetUseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(MeshBuilder& mesh) override;
    int GetGrowth() const override { return 2; }

protected:
    void AddCopiesBehind(MeshBuilder& mesh, std::span<const Vector2> offsets) const;

private:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

/// A shadow towards each of the four diagonals.
class Outline : public Shadow {
public:
    static void Describe(TypeBuilder<Outline>& type);

    void ModifyMesh(MeshBuilder& mesh) override;
    int GetGrowth() const override { return 5; }
};

}  // namespace zorva::engine
