#pragma once

#include <string>
#include <string_view>

namespace zorva::engine {

class AssetLibrary;
class ImportContext;
class TreeBuilder;

inline constexpr std::string_view TemplateSuffix = ".prefab";

/// The importer of templates: the file's one asset is the root game object.
void ImportTemplate(ImportContext& file);

/// The importer of ".asset" files: one asset of any registered class, given by its "type" and stored members.
void ImportDescribedAsset(ImportContext& file);

/// Builds a scene file's objects, up to but without activating them. Throws an error that names the file.
void BuildScene(AssetLibrary& library, const std::string& path, TreeBuilder& builder);
/// The same for the scene of that name, from an open bundle or else from the packaged resources.
void BuildSceneByName(const std::string& name, TreeBuilder& builder);

}  // namespace zorva::engine
