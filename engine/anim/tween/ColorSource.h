#pragma once

#include "engine/math/Color.h"
#include "engine/scene/EngineObject.h"

namespace zorva::engine {

/// Reads and writes the colour of a graphic, a canvas renderer, a sprite renderer, a material or a light, or the alpha
/// of a canvas group. It is false for anything else and once its object is destroyed; it then reads opaque black.
class ColorSource {
public:
    ColorSource() = default;
    explicit ColorSource(EngineObject* object);

    explicit operator bool() const { return static_cast<bool>(object); }
    EngineObject* GetObject() const { return object.get(); }

    Color GetColor() const { return object ? get(*object) : Color::Black; }
    void SetColor(Color color) const {
        if (object) set(*object, color);
    }
    void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }

private:
    template <class T, auto getter, auto setter>
    bool TryAs(EngineObject* candidate);

    Handle<EngineObject> object;
    Color (*get)(EngineObject&) = nullptr;
    void (*set)(EngineObject&, Color) = nullptr;
};

}  // namespace zorva::engine
