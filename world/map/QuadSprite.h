#pragma once

#include "world/map/AtlasQuad.h"

namespace zorva {

/// Frame names, which the clones of one batch share.
using SpriteNameList = std::shared_ptr<std::vector<std::string>>;

/// The base of the upright atlas quads. Several frame names make an animation, whose first frame is shown twice.
class AnimatedQuad : public AtlasQuad {
public:
    static void Describe(TypeBuilder<AnimatedQuad>& type);

    /// Does nothing without frame names either.
    void ReInit() override;
    void Clear() override;
    void InitTexturePackMaterial() override;
    void UpdateHandler() override;
    /// Shows `currFrameName`, if the atlas has it. Only `isInit` writes triangles and colours.
    void UpdateMesh(bool isInit = false);

    /// Keeps `SourceOrigin` at the middle of the untrimmed sprite.
    bool IsCenterSourceOrigin = false;
    SpriteNameList SpriteNames;
    int FPS = 10;
    bool IsLoop = true;
    /// Of the next frame.
    int frameIndex = 0;
    std::string currFrameName;

protected:
    void Start() override;
    void ApplyMaterial();

    bool isMirrored = false;
    engine::Color color = engine::Color::White;

private:
    virtual Table& DescriptionCache() const = 0;

    bool isAnimation = false;
    float waitTime = 0;
    float frameTime = 0.1f;
};

/// A decoration, building, monster or wonder. Its animation waits while no camera sees it.
class QuadSprite : public AnimatedQuad {
public:
    static void Describe(TypeBuilder<QuadSprite>& type);

    void ReInit() override;
    void UpdateHandler() override;

private:
    Table& DescriptionCache() const override { return Require(configTable); }
};

/// A sprite with a material of its own.
class UIQuadSprite final : public QuadSprite {
public:
    static void Describe(TypeBuilder<UIQuadSprite>& type);

    void InitTexturePackMaterial() override;
};

/// A tinted sprite that animates also unseen. Its descriptions are cached apart, and outlast a restart.
class BirdEffectQuadSprite final : public AnimatedQuad {
public:
    static void Describe(TypeBuilder<BirdEffectQuadSprite>& type);

private:
    Table& DescriptionCache() const override;
};

}  // namespace zorva
