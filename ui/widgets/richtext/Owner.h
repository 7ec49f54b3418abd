#pragma once

#include <functional>
#include <memory>

#include "ui/widgets/richtext/drawing/DrawKey.h"
#include "ui/widgets/richtext/markup/Config.h"

namespace zorva::ui::richtext {

class Around;
class DrawObject;
class ElementSegment;

/// A label, as its nodes and its render cache see it. None of these calls runs a script.
class Owner {
public:
    virtual const Around& around() const = 0;
    /// Pixels to add to the advance of each character.
    virtual float GetWordSpacing(const engine::Font* font) const = 0;
    virtual Anchor anchor() const = 0;
    virtual LineAlignment lineAlignment() const = 0;
    /// Null lets a line break between any two characters.
    virtual std::shared_ptr<ElementSegment> elementSegment() const = 0;
    virtual void SetRenderDirty() = 0;
    /// The draw object that is in use under that key, or else a new one, which `onCreate` is shown first.
    virtual DrawObject* GetDraw(const DrawKey& key, const std::function<void(DrawObject&)>& onCreate) = 0;

protected:
    ~Owner() = default;
};

}  // namespace zorva::ui::richtext
