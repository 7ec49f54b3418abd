#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "ui/widgets/richtext/Symbols.h"
#include "ui/widgets/richtext/nodes/NodeBase.h"

// The nodes that show something rectangular.

namespace zorva::ui::richtext {

/// Flows with the text as one element.
class RectNode : public NodeBase {
public:
    float getWidth() const override { return width; }
    float getHeight() const override { return height; }
    void render(RenderPen& pen) final;

    void SetSize(engine::Vector2 size) {
        width = size.x;
        height = size.y;
    }

private:
    virtual void OnRectRender(RenderCache& cache, size_t line, engine::Rect rect) = 0;

    float width = 0;
    float height = 0;
};

class SpriteNode final : public RectNode {
public:
    SpriteRef sprite;

private:
    void OnRectRender(RenderCache& cache, size_t line, engine::Rect rect) override;
    void ReleaseSelf() override { sprite = {}; }
};

class CartoonNode final : public RectNode {
public:
    float getWidth() const override;

    std::shared_ptr<Cartoon> cartoon;

private:
    void OnRectRender(RenderCache& cache, size_t line, engine::Rect rect) override;
};

/// What the label's factory makes for an "external" tag. It shows itself, and is told where.
class IExternalNode : public Object {
public:
    static void Describe(TypeBuilder<IExternalNode>& type);

    virtual float width() const = 0;
    virtual float height() const = 0;
    /// `rect` is in layout space.
    virtual void OnRender(Owner& owner, engine::Rect rect) = 0;
    /// The label is about to parse its text again, or is going.
    virtual void OnDestroy() = 0;
};

/// Puts a UI object, which should be a child of the label, into the text. It activates the object, and destroys it in
/// the end.
class RectTransformNode final : public IExternalNode {
public:
    static void Describe(TypeBuilder<RectTransformNode>& type);

    explicit RectTransformNode(engine::RectTransform& rect);

    float width() const override { return root ? root->GetRect().width : 0; }
    float height() const override { return root ? root->GetRect().height : 0; }
    void OnRender(Owner& owner, engine::Rect rect) override;
    void OnDestroy() override;

private:
    Handle<engine::RectTransform> root;
};

class ExternalNode final : public RectNode {
public:
    void Set(std::shared_ptr<IExternalNode> object) { node = std::move(object); }
    float getWidth() const override { return node ? node->width() : 0; }
    float getHeight() const override { return node ? node->height() : 0; }

private:
    void OnRectRender(RenderCache&, size_t, engine::Rect rect) override { node->OnRender(*owner, rect); }
    void ReleaseSelf() override;

    std::shared_ptr<IExternalNode> node;
};

/// A picture at a fixed place, on no line. The text flows around it.
class RectSpriteNode final : public NodeBase {
public:
    float getWidth() const override { return rect.width; }
    float getHeight() const override { return rect.height; }
    void fill(LineFiller&) override {}
    void render(RenderPen& pen) override;

    engine::Rect rect;
    SpriteRef sprite;

private:
    void ReleaseSelf() override { sprite = {}; }
};

}  // namespace zorva::ui::richtext
