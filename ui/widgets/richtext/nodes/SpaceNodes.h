#pragma once

#include "ui/widgets/richtext/nodes/NodeBase.h"

// The nodes that show nothing and only move the pen.

namespace zorva::ui::richtext {

/// A gap in the line.
class XSpaceNode final : public NodeBase {
public:
    float getWidth() const override { return d_offset; }
    float getHeight() const override { return 0.01f; }
    void render(RenderPen& pen) override;

    float d_offset = 0;
};

/// Makes its line at least that high.
class YSpaceNode final : public NodeBase {
public:
    float getWidth() const override { return 0.001f; }
    float getHeight() const override { return d_offset; }
    void render(RenderPen& pen) override;

    float d_offset = 0;
};

/// A line end that follows another. The line that it opens has its height; the blank one gets the label's least.
class LineNode final : public NodeBase {
public:
    void SetConfig(const Config& c) override;
    float getWidth() const override { return 0; }
    float getHeight() const override { return height; }
    void fill(LineFiller& filler) override;
    void render(RenderPen& pen) override { pen.NextLine(0); }

private:
    Handle<engine::Font> font;
    int fontSize = 0;
    float height = 0;
};

enum class TypePosition { Absolute, Relative, Auto };

/// Moves the pen to a place in the line, given in units or as a share of the label's width.
class SetPosNode final : public NodeBase {
public:
    float getWidth() const override { return 0; }
    float getHeight() const override { return 0; }
    void render(RenderPen& pen) override { AlterX(pen.x, pen.maxWidth); }

    TypePosition type = TypePosition::Relative;
    float d_value = 0;

private:
    void AlterX(float& x, float maxWidth) const override;
};

}  // namespace zorva::ui::richtext
