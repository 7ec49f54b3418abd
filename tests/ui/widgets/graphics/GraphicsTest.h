/*
 * Lets tests read a graphic's vertices through its canvas renderer and register the gray and HSV
 * shaders by name.
 */
#pragma once

#include <span>

#include "engine/render/Shader.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "resources/ExtendAssetMono.h"
#include "tests/ui/widgets/support/WidgetTest.h"

namespace zorva::ui {

// The span owns nothing, so read it before the renderer's mesh is replaced or its object is
// destroyed.
inline std::span<const engine::Vertex> VerticesOf(const engine::Graphic* graphic) {
    return graphic->GetCanvasRenderer()->GetVertices();
}

inline void AddShaderRegistry() {
    auto* registry = engine::GameObject::Create()->AddComponent<ExtendAssetMono>();
    for (const char* name : {"UI/Gray", "UI/GrayETC1", "UI/HSV", "UI/HSV-ETC1"})
        registry->assetList.emplace_back(engine::Shader::Find(name));
    registry->Init();
}

}  // namespace zorva::ui
