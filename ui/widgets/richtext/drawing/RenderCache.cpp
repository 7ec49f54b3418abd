/*
 * Keeps what a label shows as a list of entries, and turns them into draw objects. Layout adds
 * entries, the two geometry passes measure the text among them, and `Render` groups them by key
 * and fills a mesh for each group. Clicks are then looked up in the same list, with the offset of
 * the last `Render`. Entries point to nodes and lines that they don't own, so `Release` must come
 * before those go.
 */
#include "ui/widgets/richtext/drawing/RenderCache.h"

#include <algorithm>
#include <limits>

#include "base/TypeBuilder.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/drawing/EffectDraws.h"

namespace zorva::ui::richtext {

using engine::Rect;
using engine::Vector2;

namespace {

DrawType BatchTypeOf(const NodeBase& node) {
    if (node.d_bOffset) return node.d_bBlink ? DrawType::OffsetAndAlpha : DrawType::Offset;
    return node.d_bBlink ? DrawType::Alpha : DrawType::Default;
}

}  // namespace

const BaseData& RenderCache::Common(const Entry& entry) {
    return std::visit([](const BaseData& data) -> const BaseData& { return data; }, entry);
}

void RenderCache::cacheText(size_t line, TextNode& node, std::u16string_view text, Rect rect) {
    // The entry keeps the address of its line, so `lines` must not be resized while entries refer
    // to it.
    DataList.emplace_back(TextData{{rect, &node, &At(lines, line), node.d_font->GetTexture()}, text});
}

// A picture without a `line` gets a null one. One that has loaded is batched by its texture; one
// that hasn't becomes an entry with no texture, for a draw object that waits for the image.
void RenderCache::cacheISprite(std::optional<size_t> line, NodeBase& node, SpriteRef sprite, Rect rect) {
    Line* onLine = line ? &At(lines, *line) : nullptr;
    if (const engine::Sprite* image = sprite.Image()) {
        DataList.emplace_back(SpriteData{{rect, &node, onLine, image->GetTexture()}, std::move(sprite)});
    } else {
        DataList.emplace_back(ISpriteData{{rect, &node, onLine, nullptr}, std::move(sprite)});
    }
}

void RenderCache::cacheCartoon(size_t line, NodeBase& node, std::shared_ptr<Cartoon> cartoon, Rect rect) {
    // No texture here, since it can change from frame to frame.
    DataList.emplace_back(CartoonData{{rect, &node, &At(lines, line), nullptr}, std::move(cartoon)});
}

void RenderCache::Release() {
    DataList.clear();
    // Makes earlier hits stale; their index could now mean another entry.
    ++generation;
}

void RenderCache::OnCheckLineY(float pixelsPerUnit) {
    for (Line& line : lines) {
        // The extremes let the first run of text set both bounds. A line without text keeps them
        // crossed, which the last loop turns into 0.
        line.minY = std::numeric_limits<float>::max();
        line.maxY = std::numeric_limits<float>::lowest();
    }
    for (const Entry& entry : DataList) {
        if (const auto* run = std::get_if<TextData>(&entry)) run->OnLineYCheck(pixelsPerUnit);
    }
    for (Line& line : lines) {
        if (line.minY > line.maxY) line.minY = line.maxY = 0;
    }
}

// Only entries within the height of the first line count: if that is 20, one at `y` 24 is passed
// over. A picture or cartoon among those that count turns the adjustment off.
Vector2 RenderCache::OnAlignByGeometry(float pixelsPerUnit) const {
    Vector2 offset;
    for (const Entry& entry : DataList) {
        if (Common(entry).m_Rect.y > lines.front().size.y) continue;
        const auto* run = std::get_if<TextData>(&entry);
        if (!run) return Vector2::Zero;
        run->OnAlignByGeometry(offset, pixelsPerUnit);
    }
    return offset;
}

void RenderCache::Render(float areaHeight, Vector2 offset, float pixelsPerUnit) {
    DrawOffset = offset;
    OrderedMap<DrawKey, std::vector<const Entry*>> batches;
    for (const Entry& entry : DataList) {
        const BaseData& data = Common(entry);
        batches[data.KeyFor(BatchTypeOf(*data.node), data.texture.get())].push_back(&entry);
    }
    const RenderTarget target{mOwner, areaHeight, offset, pixelsPerUnit};
    for (const auto& [key, entries] : batches) RenderBatch(key, entries, target);
    // Only after the last batch, as they all fill the same shared builder.
    Tools::ReleaseVertexHelper();
}

void RenderCache::RenderBatch(const DrawKey& key, std::span<const Entry* const> entries, const RenderTarget& target) {
    engine::MeshBuilder& mesh = Tools::vertexHelper();
    for (const Entry* entry : entries) {
        std::visit(
            [&](const auto& data) {
                if (data.IsVisible()) data.Render(mesh, target);
            },
            *entry);
    }
    // Nothing was added to this mesh, so no draw object is taken for it.
    if (mesh.GetVertexCount() == 0) return;
    DrawObject* draw = mOwner.GetDraw(key, [&](DrawObject& created) {
        // The texture is part of what the key is made from, so the first entry can speak for the
        // batch. The cast also matches `AlphaOffsetDraw`, which derives from `OffsetDraw`.
        created.m_Texture = Common(*entries.front()).texture;
        if (auto* swinging = dynamic_cast<OffsetDraw*>(&created)) swinging->Set(key.offsetRect);
    });
    Require(draw).FillMesh(mesh);
}

// Rects are stored without the draw offset. Drawn at an offset of (10, 0), a click at (15, 5) is
// tested as (5, 5). Where entries overlap, the one cached first wins.
std::optional<RenderCache::Hit> RenderCache::Get(Vector2 pos) const {
    const auto found =
        std::ranges::find_if(DataList, [&](const Entry& entry) { return Common(entry).isContain(pos - DrawOffset); });
    if (found == DataList.end()) return std::nullopt;
    return Hit{generation, static_cast<size_t>(found - DataList.begin())};
}

// Null if the cache was released after the hit was taken, so a press can't resolve to a node of a
// later layout.
NodePtr RenderCache::NodeOf(Hit hit) const {
    return hit.generation == generation ? SharedFrom(Common(At(DataList, hit.index)).node) : nullptr;
}

// The pointers go into the list, so they hold only until entries are added or released.
std::vector<const BaseData*> RenderCache::Get(const NodeBase& node) const {
    std::vector<const BaseData*> made;
    for (const Entry& entry : DataList) {
        if (Common(entry).node == &node) made.push_back(&Common(entry));
    }
    return made;
}

void RenderCache::Describe(TypeBuilder<RenderCache>& type) {
    type.Property("isEmpty", &RenderCache::isEmpty);
}

}  // namespace zorva::ui::richtext
