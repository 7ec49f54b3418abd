/*
 * Gives objects of unrelated types one way to read and write a colour. The constructor tries the
 * types in turn, and the first that fits leaves behind a matching pair of plain function pointers.
 * The object is stored only on a match, so without one the pointers are never called.
 */
#include "engine/anim/tween/ColorSource.h"

#include <functional>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {
namespace {

template <class T>
void SetColorField(T& owner, Color color) {
    owner.color = color;
}

// A group has only an alpha, so it reads as white and SetGroupColor drops red, green and blue.
Color GetGroupColor(CanvasGroup& group) {
    return Color::White.WithAlpha(group.GetAlpha());
}

void SetGroupColor(CanvasGroup& group, Color color) {
    group.SetAlpha(color.a);
}

}  // namespace

template <class T, auto getter, auto setter>
bool ColorSource::TryAs(EngineObject* candidate) {
    // std::invoke lets the getter be a member function, a free function or a pointer to a data
    // member.
    get = [](EngineObject& owner) -> Color { return std::invoke(getter, static_cast<T&>(owner)); };
    set = [](EngineObject& owner, Color color) { std::invoke(setter, static_cast<T&>(owner), color); };
    // A failed try leaves its pointers set, and the next one overwrites them. A null candidate
    // fails every cast.
    return dynamic_cast<T*>(candidate) != nullptr;
}

ColorSource::ColorSource(EngineObject* candidate) {
    if (TryAs<Graphic, &Graphic::GetColor, &Graphic::SetColor>(candidate) ||
        TryAs<CanvasRenderer, &CanvasRenderer::GetColor, &CanvasRenderer::SetColor>(candidate) ||
        TryAs<CanvasGroup, &GetGroupColor, &SetGroupColor>(candidate) ||
        TryAs<SpriteRenderer, &SpriteRenderer::color, &SetColorField<SpriteRenderer>>(candidate) ||
        TryAs<Material, &Material::GetMainColor, &Material::SetMainColor>(candidate) ||
        TryAs<Light, &Light::color, &SetColorField<Light>>(candidate)) {
        object = candidate;
    }
}

}  // namespace zorva::engine
