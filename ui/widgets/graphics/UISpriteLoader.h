#pragma once

#include <string>
#include <vector>

#include "resources/pools/PoolData.h"
#include "scripting/lua/LuaVar.h"
#include "ui/widgets/graphics/ImageEx.h"

namespace zorva::ui {

/// Puts a sprite of an atlas into an image: inside the call when the atlas is at hand, else once it has loaded in the
/// background. The name that the image was last given beats the one asked for here.
///
/// A callback gets (sheet, param), also when the image is gone; the sheet is absent when the atlas could not be read.
class UISpriteLoader {
public:
    /// A request. Pooled.
    struct LoadStruct : zorva::PoolData {
        Handle<ImageEx> Com;
        std::string AtlasPath;
        std::string SpriteName;
        Callback Action;
        LuaFunctionPtr LuaCall;
        Value Param;
    };

    static constexpr char SPRITE_ATLAS_NAME_SAMLL_SURFIX[] = "_GenSmall";
    static constexpr char SPRITE_ATLAS_NAME_HD_SURFIX[] = "_DynamicHD";

    static void Describe(TypeBuilder<UISpriteLoader>& type);

    static void LoadSprite(ImageEx& com, const std::string& atlasPath, const std::string& spriteName,
                           const Callback& action = {}, const Value& param = {});
    /// For the common atlases; it throws when it would have to load another.
    static void LoadSpriteLua(ImageEx& com, const std::string& atlasPath, const std::string& spriteName,
                              const LuaFunctionPtr& luaCall, const Value& param);
    /// From the image's atlas, or that of the sprite which it shows. Without either nothing happens.
    static void LoadSpriteBySpriteName(ImageEx* com, const std::string& spriteName, const Callback& action,
                                       const Value& param);
    static void SetSpriteToHD(ImageEx* img);

    /// Whether a finished request lets go of what it refers to.
    static inline bool IsClearLoadStruct = true;
    /// Textures of a single sprite, which have no high-definition form.
    static inline std::vector<std::string> IGNORE_ALTAR_NAMES = {
        "DropdownArrow", "UIMask", "UISprite", "Background", "Checkmark", "Knob", "InputFieldBackground"};
};

}  // namespace zorva::ui
