#pragma once

#include <cstdint>

#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {

class RectMask2D;

/// A graphic that the masks above it apply to. It registers itself with the nearest rectangle mask.
class MaskableGraphic : public Graphic {
public:
    static void Describe(TypeBuilder<MaskableGraphic>& type);

    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool value);

    /// A rectangle mask calls `Cull` in every canvas update, and `SetClipRect` when its rectangle or its members have
    /// changed. The rectangle is in the root canvas's space; when it is not valid, the masks leave nothing visible.
    virtual void Cull(Rect clipRect, bool isValid);
    virtual void SetClipRect(Rect clipRect, bool isValid);
    /// Shows the whole graphic again. A mask calls it when it lets go.
    void ResetClipping();
    /// Looks for the nearest rectangle mask again.
    void RecalculateClipping();

    void OnCanvasHierarchyChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    /// What the last culling was decided from.
    struct CullInput {
        Rect clipRect;
        Rect ownRect;
        uint32_t pose = 0;
        bool isValid = false;

        bool operator==(const CullInput&) const = default;
    };

    void SetCulled(bool culled);

    Handle<RectMask2D> clipper;
    CullInput lastCull;
    bool maskable = true;
};

}  // namespace zorva::engine
