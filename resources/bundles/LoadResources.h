#pragma once

#include "resources/AssetManager.h"

namespace zorva {

/// Loads from the packaged resources, in builds without bundles. Owned by the asset manager.
class LoadResources {
public:
    // These call back inside the call, if there is an action. A missing asset is logged and not called back.
    Value LoadResource(std::string_view path, const LoadCallback& action = {}, const Value& parm = {});
    /// All the assets of a ".png", as a list.
    Value LoadSpriteResource(std::string_view path, const LoadCallback& action = {}, const Value& parm = {});

private:
    OrderedMap<std::string, Value> _loadList;
};

/// Takes that place in an editor build. The client has no editor, so it finds nothing: it only answers the requests
/// that never have an asset.
struct EditorLoadResources {
    Value LoadResource(std::string_view path, const LoadCallback& action = {}, const Value& parm = {}) const;
    Value LoadSpritesResource(std::string_view path, const LoadCallback& action = {}, const Value& parm = {}) const;
};

}  // namespace zorva
