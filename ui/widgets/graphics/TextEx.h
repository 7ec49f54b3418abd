#pragma once

#include "engine/ui/text/Text.h"
#include "scripting/host/LuaManager.h"

namespace zorva::ui {

enum class TextEffectType { None, OutLine, Shadow, Gradient, GradientShadow, GradientOutLine };

/// The text of the game's screens. It adds one built-in effect, a gray mode, and a best fit of its own that goes down
/// in steps of 2. The fields take effect at the next rebuild, which they don't ask for.
class TextEx : public engine::Text {
public:
    static void Describe(TypeBuilder<TextEx>& type);

    /// Turns chat colours, "[RRGGBB]", "[b]" and "[i]" into rich-text tags. Runs Lua.
    std::string HandleOriginString(std::string_view value) const;
    /// The text as it is counted: without tags, and with no-break spaces for its spaces.
    static std::string HandleBestFit(std::string_view value);
    /// The place of a size among 12, 14, ..., 40; 0 for any other.
    static int GetSizeIndex(int size);

    bool IsGray() const { return _isGray; }
    void SetGray(bool value) { ChangeVertices(_isGray, value); }
    /// These two give the gray colours while it is gray.
    engine::Color GetColor() const override { return _isGray ? _colorGray : Text::GetColor(); }
    engine::Color EffectColor() const { return _isGray ? _effectColorGray : m_EffectColor; }
    engine::Color GetColorGray() const { return _colorGray; }
    void SetColorGray(engine::Color value) { _colorGray = value; }
    engine::Color GetEffectColorGray() const { return _effectColorGray; }
    void SetEffectColorGray(engine::Color value) { _effectColorGray = value; }

    /// Of the last mesh that was not empty.
    int VisibleLines() const { return visibleLines; }

    TextEffectType effectType = TextEffectType::None;
    engine::Color m_EffectColor = engine::Color32(0, 16, 22);
    /// The shadow's offset; x is also the outline's width.
    engine::Vector2 m_EffectDistance{0.4f, -0.4f};
    engine::Color m_TopColor = engine::Color::White;
    engine::Color m_BottomColor = engine::Color::White;
    /// How best fit finds its size: None and Origin try one after another, Calculate estimates it from the largest two,
    /// and Other keeps the last layout.
    eTextNewlineMode mode = eTextNewlineMode::Origin;

protected:
    void OnPopulateMesh(engine::MeshBuilder& mesh) override;

private:
    void LayOut();
    /// Lays the text out at that size, and tells whether all of it shows.
    bool FillAt(int size);
    void TrySizes(int smallest, int largest);
    int EstimateSize(int smallest, int largest);
    void ApplyEffect(engine::MeshBuilder& mesh) const;

    engine::Color _effectColorGray = engine::Color32(22, 22, 22);
    engine::Color _colorGray = engine::Color32(222, 239, 250);
    bool _isGray = false;
    int visibleLines = 0;
};

}  // namespace zorva::ui
