#pragma once

#include "engine/ui/graphics/MaskableGraphic.h"

namespace zorva::engine {

/// Shows a part of any texture, a render texture too, over its rectangle.
class RawImage : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Texture* GetTexture() const;
    void SetTexture(Texture* value);
    Rect GetUvRect() const { return uvRect; }
    void SetUvRect(Rect value) { ChangeVertices(uvRect, value); }

    Texture* GetMainTexture() const override { return GetTexture(); }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Handle<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace zorva::engine
