#pragma once

#include "base/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {

class Canvas;
class CanvasRenderer;
class Material;
class MeshBuilder;
class Texture;

/// For a component next to a graphic that alters the graphic's mesh. Enabled ones run in component order.
class IMeshModifier {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;
    /// The most vertices it gives back for each index of the mesh it is given: a graphic whose effects would take
    /// its mesh past `MeshBounds` is drawn in part, with every effect, in place of all of it with only some.
    virtual int GetGrowth() const { return 1; }

protected:
    ~IMeshModifier() = default;
};

/// The same for the material: it gives the one to draw with in place of `material`.
class IMaterialModifier {
public:
    virtual Material* GetModifiedMaterial(Material* material) = 0;

protected:
    ~IMaterialModifier() = default;
};

/// The base of everything that a canvas shows and the pointer can hit. A change marks the vertices, the material or
/// the layout dirty, and the next canvas update rebuilds just that. By itself it draws its rectangle in its colour.
class Graphic : public UIBehaviour {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color value);

    /// The material that was set, else the default one. Null goes back to the default.
    virtual Material* GetMaterial() const;
    void SetMaterial(Material* value);
    /// Null unless one was set.
    Material* GetCustomMaterial() const;
    virtual Material* GetDefaultMaterial() const;
    /// `base` after the material modifiers on this object.
    Material* ApplyMaterialModifiers(Material* base) const;
    /// Null leaves the material's own.
    virtual Texture* GetMainTexture() const { return nullptr; }

    /// The nearest canvas on or above the object, or null.
    Canvas* GetCanvas() const;
    /// Adds one again if it was destroyed.
    CanvasRenderer* GetCanvasRenderer() const;
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    /// Sizes the rectangle to the picture, for graphics that have one.
    virtual void SetNativeSize() {}

    /// A culled graphic waits until it shows again.
    void Rebuild(CanvasUpdate phase) override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override { SetAllDirty(); }

    /// Whether the pointer can hit it.
    bool raycastTarget = true;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

    /// Fills an empty mesh, in the rectangle's own space.
    virtual void OnPopulateMesh(MeshBuilder& mesh);
    /// These two hand the mesh, and the material and texture, to the canvas renderer.
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    /// Asks for the rebuild that was put off while the graphic was culled.
    void ResumeRebuild();
    /// Takes that size, with the anchors together.
    void SetFixedSize(Vector2 size);

    template <class Field, class Given>
    void ChangeVertices(Field& field, const Given& value) {
        if (Assign(field, value)) SetVerticesDirty();
    }

private:
    Color color = Color::White;
    Handle<Material> material;
    mutable Handle<CanvasRenderer> canvasRenderer;
    bool areVerticesDirty = false;
    bool isMaterialDirty = false;
    bool wasMeshCut = false;
};

}  // namespace zorva::engine
