/*
 * Merges the items of a sorting canvas into one mesh in the root's space, in which each draw is a
 * range of indices. Refresh compares the items with the stamps of the last build and returns early
 * if nothing differs. Otherwise Place drops or cuts each item, finds it a draw through
 * JoinOrAddDraw and appends its vertices, and GatherIndices then makes the ranges contiguous.
 * Submit queues the result of the latest Refresh.
 */
#include "engine/ui/canvas/CanvasBatch.h"

#include <algorithm>

#include "core/collections/ReleaseSlack.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace zorva::engine {
namespace {

/// How many draws back a mesh looks for one to join. It keeps a rebuild linear.
constexpr size_t MaxLookBack = 16;
/// What is less opaque than this is not part of a mask's shape.
constexpr float MaskAlphaCutoff = 0.001f;
// Stands for an area that is not known. It overlaps any ordinary rectangle, so no later mesh is
// moved in front of such a draw, and Place compares with it to skip cutting.
constexpr Rect Everywhere(-1e9f, -1e9f, 2e9f, 2e9f);

/// What the vertices cover of the root canvas. Off its plane, that depends on the camera.
Rect CoveredArea(std::span<const Vertex> vertices, const Matrix4x4& toRoot) {
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    const Bounds box = Bounds::FromMinMax(min, max).Transformed(toRoot);
    // The farthest point from the root's plane must be less than half a unit away: a centre at 0.2
    // with an extent of 0.2 is flat, one at 0.3 with 0.3 is not.
    const bool isFlat = std::abs(box.center.z) + box.extents.z < 0.5f;
    return isFlat ? Rect(box.Min().XY(), box.Size().XY()) : Everywhere;
}

bool Contains(Rect outer, Rect inner) {
    return inner.XMin() >= outer.XMin() && inner.XMax() <= outer.XMax() && inner.YMin() >= outer.YMin() &&
           inner.YMax() <= outer.YMax();
}

Rect Union(Rect a, Rect b) {
    const Vector2 min = Vector2::Min(a.Min(), b.Min());
    return {min, Vector2::Max(a.Max(), b.Max()) - min};
}

}  // namespace

// A large canvas does not fit the processor's cache, so a rebuild visits each item once only.
void CanvasBatch::Refresh(const CanvasContents& contents, const Transform& root, std::optional<Rect> shown) {
    if (shownArea == shown && IsUpToDate(contents)) return;
    shownArea = shown;
    largestCut = {};
    contentsVersion = contents.GetVersion();
    stamps.clear();
    drawCount = 0;
    placed.clear();
    mesh.Clear();
    const Matrix4x4 worldToRoot = root.GetWorldToLocalMatrix();
    for (const CanvasItem& item : contents.GetItems()) {
        // Items that Place turns away are stamped too, so that a change which would make them
        // visible leads to a rebuild.
        stamps.push_back(Stamp::Of(item));
        Place(item, worldToRoot, shown);
    }
    GatherIndices();
    // A canvas keeps what it draws now, not what its largest contents once took.
    mesh.ReleaseSlack();
    ReleaseSlack(gathered, gathered.size());
    ReleaseSlack(moved, largestCut.vertices);
    ReleaseSlack(sides, largestCut.vertices);
    ReleaseSlack(newIndex, largestCut.vertices);
    ReleaseSlack(keptVertices, largestCut.vertices);
    ReleaseSlack(keptIndices, largestCut.indices);
}

CanvasBatch::Stamp CanvasBatch::Stamp::Of(const CanvasItem& item) {
    const CanvasRenderer& renderer = *item.renderer;
    return {renderer.GetTransform()->GetPoseVersion(),
            renderer.GetVersion(),
            item.clipSource->GetVersion(),
            renderer.GetMaterial(),
            renderer.GetTexture(),
            renderer.GetAlphaTexture()};
}

bool CanvasBatch::IsUpToDate(const CanvasContents& contents) const {
    return contentsVersion == contents.GetVersion() && std::ranges::equal(contents.GetItems(), stamps, {}, Stamp::Of);
}

void CanvasBatch::Place(const CanvasItem& item, const Matrix4x4& worldToRoot, const std::optional<Rect>& shown) {
    const CanvasRenderer& renderer = *item.renderer;
    const Color tint = renderer.GetColor() * Color(1, 1, 1, item.groupAlpha);
    if (renderer.GetIndices().empty() || !renderer.GetMaterial() || tint.a <= 0) return;
    if (renderer.IsCulled() || item.clipSource->IsCulled()) return;
    const Matrix4x4 toRoot = worldToRoot * renderer.GetTransform()->GetLocalToWorldMatrix();
    const Rect area = CoveredArea(renderer.GetVertices(), toRoot);
    // An item turned edge-on usually leaves the plane and has the area Everywhere, so this drops
    // only flat ones without a surface.
    if (area.width == 0 || area.height == 0) return;
    const bool isFlat = area != Everywhere;
    if (shown && isFlat && !area.Overlaps(*shown)) return;
    const bool isCut = shown && isFlat && !Contains(*shown, area);
    if (isCut) KeepShown(renderer.GetVertices(), renderer.GetIndices(), toRoot, *shown);
    const std::span<const Vertex> vertices = isCut ? std::span<const Vertex>(keptVertices) : renderer.GetVertices();
    const std::span<const uint32_t> indices = isCut ? std::span<const uint32_t>(keptIndices) : renderer.GetIndices();
    // The item's area can reach into what is shown while none of its triangles does.
    if (indices.empty()) return;

    const Look look{renderer.GetMaterial(), renderer.GetTexture(), renderer.GetAlphaTexture(),
                    renderer.GetClipRect() ? renderer.GetClipRect() : item.clipSource->GetClipRect(), item.stencil};
    const size_t draw = JoinOrAddDraw(look, area);
    const size_t indexCount = indices.size();
    // Must come before Append, as the current index count is where this item will start. Four
    // items of 6 indices in draws 0, 0, 1, 0 make three runs: 12 from 0, 6 from 12 and 6 from 18.
    if (placed.empty() || placed.back().draw != draw) placed.push_back({draw, {mesh.GetIndices().size(), 0}});
    placed.back().indices.count += indexCount;
    draws[draw].indices.count += indexCount;

    const bool isTinted = !tint.Equals(Color::White);
    for (Vertex& vertex : mesh.Append(vertices, indices)) {
        // KeepShown has already moved the vertices of a cut item into root space.
        if (!isCut) vertex.position = toRoot.MultiplyPoint3x4(vertex.position);
        if (isTinted) vertex.color = tint * vertex.color;
    }
}

void CanvasBatch::KeepShown(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Matrix4x4& toRoot, Rect shown) {
    // Each vertex notes the sides of `shown` it lies beyond; a triangle whose three vertices share one lies outside.
    largestCut = {std::max(largestCut.vertices, vertices.size()), std::max(largestCut.indices, indices.size())};
    sides.resize(vertices.size());
    moved.resize(vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index) {
        Vertex& vertex = moved[index] = vertices[index];
        vertex.position = toRoot.MultiplyPoint3x4(vertex.position);
        const Vector3 at = vertex.position;
        // A vertex to the left and below gets 1 | 4 = 5. Triangles marked 5, 1, 1 share bit 1 and
        // go; 1, 2, 4 share none and stay whole, even if they miss the rectangle.
        sides[index] = static_cast<uint8_t>((at.x < shown.XMin() ? 1 : 0) | (at.x > shown.XMax() ? 2 : 0) |
                                            (at.y < shown.YMin() ? 4 : 0) | (at.y > shown.YMax() ? 8 : 0));
    }
    constexpr uint32_t Unused = ~uint32_t{0};
    newIndex.assign(vertices.size(), Unused);
    keptIndices.clear();
    keptVertices.clear();
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const std::span triangle = indices.subspan(first, 3);
        if ((sides[triangle[0]] & sides[triangle[1]] & sides[triangle[2]]) != 0) continue;
        for (const uint32_t index : triangle) {
            // A vertex is copied at its first use and shared after that, so a quad of two
            // triangles keeps four vertices, not six.
            if (newIndex[index] == Unused) {
                newIndex[index] = static_cast<uint32_t>(keptVertices.size());
                keptVertices.push_back(moved[index]);
            }
            keptIndices.push_back(newIndex[index]);
        }
    }
}

/// A mesh may be drawn early, with an earlier draw of its look, when it overlaps none of the draws in between. That
/// holds for masks too, since a draw reads and writes the stencil only where it lies.
size_t CanvasBatch::JoinOrAddDraw(const Look& look, Rect area) {
    for (size_t back = 1; back <= std::min(drawCount, MaxLookBack); ++back) {
        Draw& earlier = draws[drawCount - back];
        // The look is compared before the overlap, because a mesh may overlap a draw it joins: its
        // indices come later there and paint over it. An overlap with a draw of another look ends
        // the search.
        if (earlier.look == look) {
            // The union also covers the gap between the meshes, so later overlap tests may refuse
            // a join but do not miss an overlap.
            earlier.area = Union(earlier.area, area);
            return drawCount - back;
        }
        if (earlier.area.Overlaps(area)) break;
    }

    static const PropertyId ClipRect("_ClipRect");
    static const PropertyId AlphaCutoff("_AlphaCutoff");
    if (drawCount == draws.size()) draws.emplace_back();
    Draw& draw = draws[drawCount];
    draw.look = look;
    draw.area = area;
    draw.indices = {};
    // The slot may still hold the clip rectangle or cutoff of an earlier build.
    draw.properties.Clear();
    if (const auto& clip = look.clipRect)
        draw.properties.SetVector(ClipRect, {clip->XMin(), clip->YMin(), clip->XMax(), clip->YMax()});
    if (look.stencil.pass != StencilOp::Keep) draw.properties.SetFloat(AlphaCutoff, MaskAlphaCutoff);
    return drawCount++;
}

/// Makes each draw one range of indices. The vertices stay in the order of the hierarchy.
void CanvasBatch::GatherIndices() {
    size_t first = 0;
    for (Draw& draw : std::span(draws).first(drawCount)) {
        draw.indices.first = first;
        first += draw.indices.count;
    }
    // Each draw has at least one run, so equal counts mean one run each, already contiguous and in
    // draw order.
    if (placed.size() == drawCount) return;

    // The second key keeps the hierarchy's order within a draw, on which overlapping meshes rely.
    // The runs 0-11, 12-17 and 18-23 of draws 0, 1, 0 are gathered as 0-11, 18-23, 12-17, matching
    // the ranges 0-17 and 18-23.
    std::ranges::sort(placed, {}, [](const Placed& run) { return std::pair(run.draw, run.indices.first); });
    gathered.clear();
    for (const Placed& run : placed) {
        const std::span indices = mesh.GetIndices().subspan(run.indices.first, run.indices.count);
        gathered.insert(gathered.end(), indices.begin(), indices.end());
    }
    mesh.SetTriangles(gathered);
}

void CanvasBatch::Submit(RenderQueue& queue, const DrawOrder& order, const Matrix4x4& rootToWorld) const {
    // The draws share one order value and are added in the sequence in which they must be painted.
    for (const Draw& draw : std::span(draws).first(drawCount)) {
        queue.Add(order, {&mesh, draw.indices, rootToWorld, draw.look.material, &draw.properties, draw.look.texture,
                          draw.look.alphaTexture, draw.look.stencil});
    }
}

}  // namespace zorva::engine
