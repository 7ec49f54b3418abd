#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::ui {

/// Clips the renderers below it, which UI masks don't reach, to the masks above it: it keeps "_ClipRect" of their
/// materials at (left, bottom, right, top) in the world. It finds the masks when it starts, and the renderers whenever
/// it is enabled.
class UIClipable : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UIClipable>& type);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    template <class MaskType>
    void CollectMasks();
    engine::Vector4 IntersectMasks() const;

    /// The stencil masks, or if there are none the rectangle masks.
    std::vector<Handle<engine::RectTransform>> masks;
    /// Those of particle systems too.
    std::vector<Handle<engine::Renderer>> renderers;
    /// What they were last given.
    std::optional<engine::Vector4> clipRect;
};

}  // namespace zorva::ui
