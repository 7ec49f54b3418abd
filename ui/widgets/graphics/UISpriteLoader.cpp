/*
 * Turns each call into a pooled request that carries the image, the names and the callback through
 * a possible wait. Begin completes the request at once when it finds the sheet on the image or in
 * the cache; otherwise the public method starts a load with it. Both load callbacks lead to
 * Complete, which updates the image, tells the caller and returns the request to the pool.
 */
#include "ui/widgets/graphics/UISpriteLoader.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "resources/CommonAssetManager.h"
#include "resources/pools/PoolManager.h"

namespace zorva::ui {

namespace {

using LoadStruct = UISpriteLoader::LoadStruct;
using Request = std::shared_ptr<LoadStruct>;

constexpr std::string_view PoolKey = "LoadStruct";
constexpr std::string_view HdSuffix = UISpriteLoader::SPRITE_ATLAS_NAME_HD_SURFIX;
constexpr int BackgroundIndex = 999;

/// Both forms of an atlas lie in the folder of the plain one.
std::string PathOfTexture(std::string_view name) {
    // "Foo" gives "UI/UGUIAtlas/Foo/Foo.png", and "Foo_DynamicHD" gives
    // "UI/UGUIAtlas/Foo/Foo_DynamicHD.png".
    return fmt::format("UI/UGUIAtlas/{}/{}.png", ReplaceAll(name, HdSuffix, ""), name);
}

const engine::Texture2D* TextureOf(const ImageEx* image) {
    return image && image->GetSprite() ? image->GetSprite()->GetTexture() : nullptr;
}

// Writes every field, since a request from the pool may still hold the values of its last use.
// With empty arguments it serves to clear one. The names are copied, so they outlive the caller's
// strings during a load.
void Fill(LoadStruct& request, ImageEx* com, std::string_view atlasPath, std::string_view spriteName,
          const Callback& action, const LuaFunctionPtr& luaCall, const Value& param) {
    request.Com = com;
    request.AtlasPath = atlasPath;
    request.SpriteName = spriteName;
    request.Action = action;
    request.LuaCall = luaCall;
    request.Param = param;
}

void Complete(const Request& request, const SpriteSheetPtr& sheet) {
    // The image may have been destroyed during the load, and the sheet is null after a failed one.
    // The callbacks below run in both cases.
    if (ImageEx* image = request->Com.get(); image && sheet) {
        image->SetAtlas(sheet);
        // A name that the image was given while the atlas was loading is newer than the request
        // and stays.
        if (image->GetCachedSpriteName().empty()) image->TrySetSpriteByName(request->SpriteName);
    }
    if (request->Action) request->Action(sheet, request->Param);
    // The script side may have shut down between the request and its end.
    if (request->LuaCall && request->LuaCall->IsAlive()) request->LuaCall->call(sheet, request->Param);
    // Clearing has to follow the callbacks, which still read Param. It keeps an idle request in
    // the pool from holding on to the callback and its parameter.
    if (UISpriteLoader::IsClearLoadStruct) Fill(*request, nullptr, {}, {}, {}, {}, {});
    // This comes last, because from here on another load may take the request. A load started
    // inside a callback above therefore gets a different one.
    PoolManager::instance().Add(request, PoolKey);
}

void OnAssetsLoaded(const ListPtr& assets, const Request& request) {
    // A failed load is logged and then completed like the others, so the caller hears of it and
    // the request returns to the pool.
    if (!assets) LogManager::instance().LogError("SpriteAtlas is null:" + request->AtlasPath);
    Complete(request, assets ? SpriteSheetData::Get(request->AtlasPath, *assets) : nullptr);
}

void OnCommonSheetLoaded(const SpriteSheetPtr& sheet, const Request& request) {
    Complete(request, sheet);
}

/// Gives the request when its atlas has yet to be loaded, and null when it is done.
Request Begin(ImageEx& com, const std::string& atlasPath, std::string_view spriteName, const Callback& action,
              const LuaFunctionPtr& luaCall, const Value& param) {
    Request request = PoolManager::instance().GetData<LoadStruct>(PoolKey);
    Fill(Require(request), &com, atlasPath, spriteName, action, luaCall, param);

    const SpriteSheetPtr& own = com.GetAtlas();
    // The image's own sheet counts if it belongs to the requested path and still has its texture.
    // Otherwise the cache is asked.
    const bool hasThatAtlas = com.AtlasPath == atlasPath && own && own->MainTex;
    const SpriteSheetPtr sheet = hasThatAtlas ? own : SpriteSheetData::TryGet(atlasPath);
    // The path is stored after the comparison above, which it would otherwise make true in each
    // case. It is set before any load ends, so LoadSpriteBySpriteName can already use it
    // meanwhile.
    com.AtlasPath = atlasPath;
    if (!sheet) return request;
    Complete(request, sheet);
    return nullptr;
}

}  // namespace

void UISpriteLoader::LoadSprite(ImageEx& com, const std::string& atlasPath, const std::string& spriteName,
                                const Callback& action, const Value& param) {
    static const Callback onLoaded(&OnAssetsLoaded);
    if (const Request request = Begin(com, atlasPath, spriteName, action, nullptr, param)) {
        AssetManager::LoadSpriteAssetBackground(atlasPath, onLoaded, request, BackgroundIndex);
    }
}

void UISpriteLoader::LoadSpriteLua(ImageEx& com, const std::string& atlasPath, const std::string& spriteName,
                                   const LuaFunctionPtr& luaCall, const Value& param) {
    // The common loader hands over a finished sheet instead of a list of assets, hence the other
    // callback.
    static const Callback onLoaded(&OnCommonSheetLoaded);
    if (const Request request = Begin(com, atlasPath, spriteName, nullptr, luaCall, param)) {
        CommonAssetManager::LoadCommonSprites(atlasPath, onLoaded, request, BackgroundIndex);
    }
}

void UISpriteLoader::LoadSpriteBySpriteName(ImageEx* com, const std::string& spriteName, const Callback& action,
                                            const Value& param) {
    // The stored path wins over the texture on show, which may still be that of an earlier atlas
    // while a new one loads.
    if (com && !com->AtlasPath.empty()) {
        LoadSprite(*com, com->AtlasPath, spriteName, action, param);
    } else if (const engine::Texture2D* texture = TextureOf(com)) {
        LoadSprite(*com, PathOfTexture(texture->GetName()), spriteName, action, param);
    }
}

// For a sprite on texture "Foo" it requests "UI/UGUIAtlas/Foo/Foo_DynamicHD.png" under the same
// sprite name. The image keeps what it shows until that sheet is there.
void UISpriteLoader::SetSpriteToHD(ImageEx* img) {
    const engine::Texture2D* texture = TextureOf(img);
    if (!texture) return;
    const std::string& name = texture->GetName();
    const std::string& shownName = img->GetSprite()->GetName();
    // Both names have to agree, so an atlas that merely shares a listed name, such as
    // "Background", can still be switched when the sprite on show is called something else.
    const bool isBuiltIn = name == shownName && std::ranges::count(IGNORE_ALTAR_NAMES, name) > 0;
    // A texture that already ends in the suffix is left alone, or the suffix would be added twice.
    if (isBuiltIn || name.empty() || name.ends_with(HdSuffix)) return;
    LoadSprite(*img, fmt::format("UI/UGUIAtlas/{}/{}{}.png", name, name, HdSuffix), shownName);
}

void UISpriteLoader::Describe(TypeBuilder<UISpriteLoader>& type) {
    type.Constant("SPRITE_ATLAS_NAME_SAMLL_SURFIX", SPRITE_ATLAS_NAME_SAMLL_SURFIX)
        .Constant("SPRITE_ATLAS_NAME_HD_SURFIX", SPRITE_ATLAS_NAME_HD_SURFIX)
        .StaticField("IsClearLoadStruct", &IsClearLoadStruct)
        .StaticField("IGNORE_ALTAR_NAMES", &IGNORE_ALTAR_NAMES)
        .StaticMethod("LoadSprite", &LoadSprite, {nullptr, nullptr})
        .StaticMethod("LoadSpriteLua", &LoadSpriteLua, {nullptr, nullptr})
        .StaticMethod("LoadSpriteBySpriteName", &LoadSpriteBySpriteName, {nullptr, nullptr})
        .StaticMethod("SetSpriteToHD", &SetSpriteToHD);
    // Scripts may call these, which do nothing.
    for (const char* name : {"SetSpriteToSD", "SetSpriteToSDByPath", "SetSpriteToHDByPath"})
        type.StaticMethod(name, [](const Rest&) {});
}

}  // namespace zorva::ui
