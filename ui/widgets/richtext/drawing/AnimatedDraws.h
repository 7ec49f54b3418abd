#pragma once

#include <vector>

#include "ui/widgets/richtext/Symbols.h"
#include "ui/widgets/richtext/drawing/EffectDraws.h"
#include "ui/widgets/richtext/markup/Config.h"

// The draw objects that make their own meshes, and make them again as time passes.

namespace zorva::ui::richtext {

class AnimatedDraw : public EffectDrawObjec {
public:
    void EndGeometry() final { Refill(); }
    void Rebuild(engine::CanvasUpdate phase) final;

protected:
    void RequestRebuild();

private:
    virtual void Refill() = 0;
};

/// Underlines and strike lines that reveal themselves from the left, one after another, on top of the text.
class OutlineDraw final : public AnimatedDraw {
public:
    struct DynamicLine {
        engine::Vector2 leftPos;
        float width;
        float height;
        engine::Vector2 uv;
        engine::Color color;
        /// In units per second.
        int dynSpeed;
        TextEffect effect;
    };

    DrawType type() const override { return DrawType::Outline; }
    void AddLine(const DynamicLine& line);
    /// How much of all the lines together shows.
    float GetCurrentWidth() const { return currentWidth; }

    void UpdateSelf(float deltaTime) override;
    void BeginGeometry() override;
    void UpdateMaterial(engine::Material* material) override;
    void Release() override;

private:
    void Reveal(float seconds);
    void Refill() override;

    std::vector<DynamicLine> lines;
    float currentWidth = 0;
    float maxWidth = 0;
};

/// Where a picture shows, in the label's local space.
struct SpriteQuad {
    void Gen(engine::MeshBuilder& mesh, engine::Vector4 uv) const;

    engine::Vector2 leftPos;
    engine::Vector2 size;
    engine::Color color;
};

/// Shows one image in any number of places, and follows when it is another. Without an image it stays as it is.
class ImageDraw : public AnimatedDraw {
public:
    void Add(const SpriteQuad& quad) { mData.push_back(quad); }

    void UpdateSelf(float deltaTime) override;
    void BeginGeometry() final { mData.clear(); }
    void Release() override;

private:
    virtual engine::Sprite* CurrentImage() const = 0;
    void Refill() final;

    std::vector<SpriteQuad> mData;
    Handle<engine::Sprite> shown;
};

class CartoonDraw final : public ImageDraw {
public:
    DrawType type() const override { return DrawType::Cartoon; }
    size_t GetFrameIndex() const { return frameIndex; }

    void UpdateSelf(float deltaTime) override;
    void Release() override;

    std::shared_ptr<Cartoon> cartoon;

private:
    void UpdateAnim(float deltaTime);
    engine::Sprite* CurrentImage() const override;

    size_t frameIndex = 0;
    /// The seconds that the current frame has shown.
    float mDelta = 0;
};

/// A picture that shows once it has loaded.
class ISpriteDraw final : public ImageDraw {
public:
    DrawType type() const override { return DrawType::ISprite; }
    void Release() override;

    SpriteRef sprite;

private:
    engine::Sprite* CurrentImage() const override { return sprite.Image(); }
};

}  // namespace zorva::ui::richtext
