#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "ui/widgets/richtext/drawing/RenderEntries.h"

namespace zorva::ui::richtext {

/// What the nodes of a label have placed: it is drawn from here as often as needed, and answers what lies under the
/// pointer. A member of the label, which releases it before it changes its lines or lets go of a node.
class RenderCache : public Object {
public:
    /// Names an entry. It equals none of those that are made after a release.
    struct Hit {
        uint64_t generation;
        size_t index;

        bool operator==(const Hit&) const = default;
    };

    static void Describe(TypeBuilder<RenderCache>& type);

    RenderCache(Owner& owner, std::vector<Line>& lines) : mOwner(owner), lines(lines) {}

    /// A rectangle starts at the top of its line. `text` is a part of the node's.
    void cacheText(size_t line, TextNode& node, std::u16string_view text, engine::Rect rect);
    /// The picture need not have loaded.
    void cacheISprite(std::optional<size_t> line, NodeBase& node, SpriteRef sprite, engine::Rect rect);
    void cacheCartoon(size_t line, NodeBase& node, std::shared_ptr<Cartoon> cartoon, engine::Rect rect);

    bool isEmpty() const { return DataList.empty(); }
    void Release();

    /// Gives each line the extents of its glyphs. The next two need them.
    void OnCheckLineY(float pixelsPerUnit);
    /// The blank between the content's top-left corner and its ink; zero when it begins with a picture.
    engine::Vector2 OnAlignByGeometry(float pixelsPerUnit) const;
    /// Fills the owner's draw objects: one for all that shares a texture and a way of moving.
    void Render(float areaHeight, engine::Vector2 offset, float pixelsPerUnit);

    /// The first entry at a point of the label, whose y is flipped against the label's height.
    std::optional<Hit> Get(engine::Vector2 pos) const;
    NodePtr NodeOf(Hit hit) const;
    /// The entries that a node has made.
    std::vector<const BaseData*> Get(const NodeBase& node) const;

private:
    using Entry = std::variant<TextData, SpriteData, ISpriteData, CartoonData>;

    static const BaseData& Common(const Entry& entry);
    void RenderBatch(const DrawKey& key, std::span<const Entry* const> entries, const RenderTarget& target);

    Owner& mOwner;
    std::vector<Line>& lines;
    std::vector<Entry> DataList;
    uint64_t generation = 0;
    engine::Vector2 DrawOffset;
};

}  // namespace zorva::ui::richtext
