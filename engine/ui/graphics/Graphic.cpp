/*
 * Turns a graphic's settings into the mesh, material and texture of its canvas renderer, and does
 * so only after a change. Setters raise a dirty flag and register the graphic for a rebuild;
 * Rebuild then lowers each flag and runs UpdateGeometry or UpdateMaterial. Flags raised while the
 * graphic is disabled or culled stay up until a later rebuild can serve them. Layout has no such
 * flag and is marked directly with the layout rebuilder.
 */
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/RebuildRegistry.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {

void Graphic::SetColor(Color value) {
    // The colour is written into the vertices by OnPopulateMesh, so a change needs new geometry,
    // not a new material.
    ChangeVertices(color, value);
}

Material* Graphic::GetMaterial() const {
    return material ? material.get() : GetDefaultMaterial();
}

void Graphic::SetMaterial(Material* value) {
    // Null is a valid value: GetMaterial then falls back on the default.
    if (Assign(material, value)) SetMaterialDirty();
}

Material* Graphic::GetCustomMaterial() const {
    return material.get();
}

Material* Graphic::GetDefaultMaterial() const {
    return Material::BuiltIn("UI/Default");
}

Material* Graphic::ApplyMaterialModifiers(Material* base) const {
    // The modifiers form a chain, each receiving what the one before it returned, so their order
    // matters.
    ForEachLive<IMaterialModifier>(*GetGameObject(),
                                   [&](IMaterialModifier& each) { base = each.GetModifiedMaterial(base); });
    return base;
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

CanvasRenderer* Graphic::GetCanvasRenderer() const {
    // Looked up once and kept. If the handle is empty, this finds the component again or adds one,
    // even though the method is const.
    if (!canvasRenderer) canvasRenderer = GetGameObject()->GetOrAddComponent<CanvasRenderer>();
    return canvasRenderer.get();
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->PixelAdjustRect(*GetRectTransform()) : GetRectTransform()->GetRect();
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->PixelAdjustPoint(point, *GetTransform()) : point;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // A request made while disabled is dropped; OnEnable makes up for it by marking everything.
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void Graphic::SetVerticesDirty() {
    // The flag goes up before the active check, so a change to a disabled graphic is remembered.
    areVerticesDirty = true;
    ResumeRebuild();
}

void Graphic::SetMaterialDirty() {
    isMaterialDirty = true;
    ResumeRebuild();
}

void Graphic::ResumeRebuild() {
    if (IsActiveAndEnabled() && (areVerticesDirty || isMaterialDirty))
        RebuildRegistry::RegisterForGraphicRebuild(*this);
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = *GetRectTransform();
    // With the anchors brought together, the size delta is the whole size. With anchors apart it
    // would be added to the distance between them.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::Rebuild(CanvasUpdate phase) {
    // Leaving before the flags are touched keeps a culled graphic dirty, so its work is postponed
    // and not lost.
    if (phase != CanvasUpdate::PreRender || GetCanvasRenderer()->IsCulled()) return;
    // The flag is lowered before the update, so a hook that marks the graphic dirty again
    // meanwhile is not overwritten.
    if (std::exchange(areVerticesDirty, false)) UpdateGeometry();
    if (std::exchange(isMaterialDirty, false)) UpdateMaterial();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // During a layout pass the size change comes from the layout itself, and marking it again
    // would ask for a further pass.
    if (!RebuildRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnAttached() {
    UIBehaviour::OnAttached();
    GetCanvasRenderer();
}

void Graphic::OnEnable() {
    // The raycaster skips items whose renderer has no graphic, so this link also makes the graphic
    // able to receive the pointer.
    GetCanvasRenderer()->SetGraphic(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Tests the field rather than calling the getter, which would add a new renderer to an object
    // that has lost its own.
    if (canvasRenderer) {
        canvasRenderer->SetGraphic(nullptr);
        canvasRenderer->Clear();
    }
    // Not through SetLayoutDirty, whose active check could drop the request of a graphic that is
    // being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void Graphic::OnBeforeTransformParentChanged() {
    // Marks the layout while the old parent is still in place; the new one is marked after the
    // move.
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void Graphic::OnTransformParentChanged() {
    if (IsActiveAndEnabled()) SetAllDirty();
}

// The plain form is a single quad over the adjusted rectangle, with texture coordinates from 0 to
// 1.
void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
    const Rect rect = GetPixelAdjustedRect();
    mesh.AddQuad(rect.Min(), rect.Max(), GetColor(), Vector2::Zero, Vector2::One);
}

void Graphic::UpdateGeometry() {
    // The builder is taken out while in use, so a graphic that rebuilds another from its hooks spoils nothing.
    static MeshBuilder spare;
    MeshBuilder mesh = std::move(spare);
    mesh.Clear();
    // Called for its side effect: it clears an earlier cut, so the call near the end tells of this
    // mesh alone.
    mesh.TakeCut();
    // What the effects will make of each index, so that a mesh they would take past the bound loses its end first.
    size_t growth = 1;
    ForEachLive<IMeshModifier>(*GetGameObject(), [&](IMeshModifier& each) {
        // A growth below 1 counts as 1, so the division below never meets zero. The cap after each
        // factor stops a long chain of effects from running away.
        growth = std::min(growth * static_cast<size_t>(std::max(each.GetGrowth(), 1)), MeshBounds::MaxIndices());
    });
    // Effects with growths of 2 and 5 multiply to 10, which leaves the graphic a tenth of the
    // vertex bound for its own mesh.
    const size_t share = static_cast<size_t>(MeshBounds::maxVertices) / growth;
    // A graphic's own effects, such as a text's shadow, stay within the share too, so that the cut below takes whole
    // glyphs with their shadows rather than shadows alone.
    if (growth > 1) mesh.SetLimit(static_cast<int>(share));
    // A rectangle with a negative side draws nothing, but the empty mesh still goes on to the
    // renderer and replaces the old one.
    if (const Rect rect = GetRectTransform()->GetRect(); rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh);
    // The limit applies to the graphic's own mesh only and must be lifted before the modifiers
    // enlarge it.
    mesh.SetLimit(-1);
    if (growth > 1) mesh.KeepIndices(share);
    ForEachLive<IMeshModifier>(*GetGameObject(), [&](IMeshModifier& each) { each.ModifyMesh(mesh); });
    const bool isCut = mesh.TakeCut();
    // Logged only when a cut follows an uncut mesh, so a graphic that is rebuilt every frame does
    // not repeat the message.
    if (isCut && !wasMeshCut) LogCutMesh(GetName());
    wasMeshCut = isCut;
    GetCanvasRenderer()->SetMesh(mesh);
    // Trims the builder before it is put back, so one huge mesh does not hold its memory for good.
    mesh.ReleaseSlack(MeshBounds::KeptVertices);
    spare = std::move(mesh);
}

void Graphic::UpdateMaterial() {
    Material* base = GetMaterial();
    // A null from GetMaterial is replaced before the modifiers see it.
    GetCanvasRenderer()->SetMaterial(ApplyMaterialModifiers(base ? base : GetDefaultMaterial()), GetMainTexture());
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<UIBehaviour>()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Stored()
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        // Stored under a name of its own: a copy must not take the default material for one that was set.
        .Property("customMaterial", &Graphic::GetCustomMaterial, &Graphic::SetMaterial)
        .Stored()
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("mainTexture", &Graphic::GetMainTexture)
        .Property("canvas", &Graphic::GetCanvas)
        .Property("canvasRenderer", &Graphic::GetCanvasRenderer)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("GetPixelAdjustedRect", &Graphic::GetPixelAdjustedRect)
        .Method("Rebuild", &Graphic::Rebuild);
}

}  // namespace zorva::engine
