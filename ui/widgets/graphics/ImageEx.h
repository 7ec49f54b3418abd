#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/Image.h"
#include "ui/widgets/graphics/SpriteSheetData.h"

namespace zorva::ui {

/// The image of the game's screens. It takes its sprite by name from its atlas, which it loads when need be, and can
/// turn gray. When it starts it changes to the high-definition form of its atlas, and drops any material but the gray.
class ImageEx : public engine::Image {
public:
    static void Describe(TypeBuilder<ImageEx>& type);

    /// That of the sprite shown; without one, the name last asked for.
    std::string GetSpriteName() const;
    /// Empty for no sprite. It keeps the sprite that it has until the new one has arrived.
    void SetSpriteName(std::string value);
    const std::string& GetCachedSpriteName() const { return _spriteName; }
    /// Loads nothing, and tells whether the atlas at hand has the sprite.
    bool TrySetSpriteByName(std::string_view value);

    const SpriteSheetPtr& GetAtlas() const { return _atlas; }
    void SetAtlas(SpriteSheetPtr sheet);
    void SetSpriteToHD();

    bool IsGrayMat() const { return _isGrayMat; }
    void SetGrayMat(bool value);
    /// Takes the sprite's native size: now, and again when a sprite that is on its way arrives.
    void MakePixelPerfect();

    /// For the scripts.
    bool needReloadMin = false;
    /// Without it an image that has no sprite is a plain rectangle.
    bool IsEmptyWhenNoSprite = false;
    bool DisabledDymanicHD = false;
    std::string AtlasPath;

protected:
    void Start() override;
    void OnDestroy() override { _atlas.reset(); }
    void OnPopulateMesh(engine::MeshBuilder& mesh) override;

private:
    static void _onLoadSprite(const Value& sheet, const Value& param);

    std::string m_spritePath;
    bool _isGrayMat = false;
    bool IsNeedSetPixelPerfect = false;
    SpriteSheetPtr _atlas;
    std::string _spriteName;
};

}  // namespace zorva::ui
