/*
 * Loads assets by resource name inside the call and keeps them in `_loadList`, so that a second
 * request for the same name skips the engine. Paths become names by losing the resource root and
 * the extension. The action, if there is one, runs before the method returns the same value. The
 * editor versions load nothing.
 */
#include "resources/bundles/LoadResources.h"

#include "core/PathData.h"
#include "core/files/File.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace zorva {
namespace {

using engine::Resources;

constexpr std::string_view SheetSuffix = ".png";

// Takes its own copy of the value, so an action that loads more can't disturb it through
// `_loadList`.
Value Answer(Value asset, const LoadCallback& action, const Value& parm) {
    if (action) action(asset, parm);
    return asset;
}

/// The name among the packaged resources. Files refer to each other by resource path, which must lead there too.
std::string ToResourceName(std::string_view path) {
    // With the root and the extension gone, "<root>ui/icon.png" becomes "ui/icon", which is also
    // the cache key.
    const std::string root = std::string(PathData::PC_URL_RESOURCES) + "/";
    Resources::SetAlias(root);
    return ReplaceAll(ReplaceAll(path, root, ""), Path::GetExtension(path), "");
}

}  // namespace

Value LoadResources::LoadResource(std::string_view path, const LoadCallback& action, const Value& parm) {
    if (path.ends_with(engine::SceneSuffix)) return Answer({}, action, parm);
    const std::string key = ToResourceName(path);
    if (!_loadList.Contains(key)) {
        const bool isTemplate = path.ends_with(engine::TemplateSuffix);
        engine::EngineObject* asset = isTemplate ? Resources::Load<engine::GameObject>(key) : Resources::Load(key);
        if (!asset) {
            LogManager::instance().LogError("找不到资源==" + key);
            LogAskedFor(key);
            // Nothing is cached, so the next request tries again.
            return {};
        }
        _loadList[key] = asset;
    }
    return Answer(_loadList[key], action, parm);
}

Value LoadResources::LoadSpriteResource(std::string_view path, const LoadCallback& action, const Value& parm) {
    if (!path.ends_with(SheetSuffix)) return Answer({}, action, parm);
    const std::string key = ToResourceName(path);
    if (!_loadList.Contains(key)) {
        const std::vector<engine::EngineObject*> assets = Resources::LoadAll(key);
        // An empty result is cached too, and later requests get the same list object.
        _loadList[key] = std::make_shared<List>(assets.begin(), assets.end());
    }
    return Answer(_loadList[key], action, parm);
}

Value EditorLoadResources::LoadResource(std::string_view path, const LoadCallback& action, const Value& parm) const {
    // The action runs for scenes only; other paths get an empty value and no callback.
    return path.ends_with(engine::SceneSuffix) ? Answer({}, action, parm) : Value();
}

Value EditorLoadResources::LoadSpritesResource(std::string_view path, const LoadCallback& action,
                                               const Value& parm) const {
    // The test is the other way round here: a sheet gets no callback.
    return path.ends_with(SheetSuffix) ? Value() : Answer({}, action, parm);
}

}  // namespace zorva
