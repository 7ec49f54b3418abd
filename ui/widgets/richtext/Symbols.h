#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Handle.h"
#include "engine/render/Sprite.h"

namespace zorva::ui::richtext {

/// A picture that may load late. Its users count themselves in and out, so that a provider knows when to unload it.
class ISprite {
public:
    virtual ~ISprite() = default;

    /// In pixels, known before it has loaded.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void AddRef() {}
    virtual void SubRef() {}
    /// Null while it loads.
    virtual engine::Sprite* Get() const = 0;
};

/// A picture that is there already.
class DSprite final : public ISprite {
public:
    explicit DSprite(engine::Sprite& sprite) : sprite(&sprite), size(sprite.GetRect().Size()) {}

    int width() const override { return static_cast<int>(size.x); }
    int height() const override { return static_cast<int>(size.y); }
    engine::Sprite* Get() const override { return sprite.get(); }

private:
    Handle<engine::Sprite> sprite;
    engine::Vector2 size;
};

/// Counts as one user of a picture for as long as it lives.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::shared_ptr<ISprite> used) : sprite(std::move(used)) {
        if (sprite) sprite->AddRef();
    }
    SpriteRef(const SpriteRef& other) : SpriteRef(other.sprite) {}
    SpriteRef(SpriteRef&&) noexcept = default;
    SpriteRef& operator=(SpriteRef other) noexcept {
        sprite.swap(other.sprite);
        return *this;
    }
    ~SpriteRef() {
        if (sprite) sprite->SubRef();
    }

    engine::Sprite* Image() const { return sprite ? sprite->Get() : nullptr; }
    const void* Identity() const { return sprite.get(); }

private:
    std::shared_ptr<ISprite> sprite;
};

/// An animated emoticon. Shared by the symbol tables and whatever shows it.
class Cartoon : public Object {
public:
    struct Frame {
        static void Describe(TypeBuilder<Frame>& type);

        engine::Sprite* Image() const { return img ? img.get() : sprite ? sprite->Get() : nullptr; }

        /// Stands in for `img`, for a frame that loads late.
        std::shared_ptr<ISprite> sprite;
        Handle<engine::Sprite> img;
        /// The seconds that it shows.
        float delay = 0;
    };

    static void Describe(TypeBuilder<Cartoon>& type);

    engine::Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    std::string name;
    std::vector<Frame> frames;
    /// A gap that it takes in its line, half on either side.
    float space = 2;
    /// In pixels.
    int width = 0;
    int height = 0;
};

}  // namespace zorva::ui::richtext
