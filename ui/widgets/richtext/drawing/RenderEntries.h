#pragma once

#include <string_view>

#include "engine/ui/mesh/MeshBuilder.h"
#include "ui/widgets/richtext/Symbols.h"
#include "ui/widgets/richtext/nodes/TextNode.h"

// The entries of a render cache. Each kind has a `Render`, which writes its quads into the mesh of its batch, or hands
// them to a draw object that animates them.

namespace zorva::ui::richtext {

/// How layout space lies in the label that is being drawn.
struct RenderTarget {
    engine::Vector2 ToLocal(engine::Vector2 point) const;

    Owner& owner;
    float areaHeight;
    engine::Vector2 offset;
    float pixelsPerUnit;
};

struct BaseData {
    /// What has no more alpha than this is not drawn.
    static constexpr float Transparent = 0.01f;

    /// Whatever its alignment, it is hit at the bottom of its line.
    bool isContain(engine::Vector2 pos) const;
    bool IsVisible() const { return node->d_color.a > Transparent; }
    DrawKey KeyFor(DrawType type, const void* source) const;
    LineAlignment AlignmentIn(const Owner& owner) const;
    /// The bottom-left corner of a picture, in layout space.
    engine::Vector2 GetStartLeftBottom(const Owner& owner) const;

    /// From the top of its line.
    engine::Rect m_Rect;
    NodeBase* node;
    /// Null for a picture at a fixed place.
    Line* line;
    /// Null for the kinds that write nothing into their batch.
    Handle<engine::Texture> texture;
};

/// The part of a text node that lies on one line, between obstacles.
struct TextData : BaseData {
    bool IsVisible() const { return Node().d_font && Node().currentColor().a > Transparent; }
    /// Widens the line's extents to hold its glyphs.
    void OnLineYCheck(float pixelsPerUnit) const;
    void OnAlignByGeometry(engine::Vector2& offset, float pixelsPerUnit) const;
    void Render(engine::MeshBuilder& mesh, const RenderTarget& target) const;

    std::u16string_view text;

private:
    const TextNode& Node() const { return static_cast<const TextNode&>(*node); }
    /// The left end of the baseline. It is the glyphs of a line that are aligned, not their boxes.
    engine::Vector2 GetBaseline(const RenderTarget& target) const;
    /// Gives the y halfway between the lowest and the highest ink.
    float AddGlyphs(engine::MeshBuilder& mesh, engine::Vector2 origin, const RenderTarget& target) const;
    void AddLine(engine::MeshBuilder& mesh, engine::Vector2 start, bool isDynamic, const RenderTarget& target) const;
};

struct SpriteData : BaseData {
    void Render(engine::MeshBuilder& mesh, const RenderTarget& target) const;

    SpriteRef sprite;
};

/// A picture that had not loaded when it was placed.
struct ISpriteData : BaseData {
    void Render(engine::MeshBuilder& mesh, const RenderTarget& target) const;

    SpriteRef sprite;
};

struct CartoonData : BaseData {
    void Render(engine::MeshBuilder& mesh, const RenderTarget& target) const;

    std::shared_ptr<Cartoon> cartoon;
};

}  // namespace zorva::ui::richtext
