#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/PathData.h"

namespace zorva {

/// The bundling rule: which bundle holds an asset, and under what name. The packer and the loaders share it, because
/// the version lists are keyed by its results. Paths may be written with either slash.
///
/// A folder "X_A" is one bundle with all that is below it, as is "LuaScript". Below "X_F" and "GameData" each folder
/// is a bundle. Any other file is a bundle of its own.
struct TypeAB {
    enum class ETYPTE { A, F, B, P, Null };

    static constexpr std::string_view aFloder[] = {"_A", PathData::AB_A_FLODER_LUA_PATH};
    static constexpr std::string_view fFloder[] = {PathData::AB_F_FLODER_GAME_DATA_PATH, "_F"};
    static constexpr std::string_view bFloder[] = {"_B"};
    static constexpr std::string_view pFloder[] = {"_P"};
    static constexpr std::string_view oFloder[] = {PathData::AB_O_FLODER_GAME_BASE_DATA};

    /// Every "\" as "/".
    static std::string RePlace(std::string_view path);
    /// With the resource root in front.
    static std::string AddRoot(std::string_view path);
    /// With the resource root in front, unless the path contains it.
    static std::string FullPath(std::string_view path);

    static bool isOneFile(std::string_view path);
    /// The resource path of the asset's bundle: its folder, or for a one-file bundle the path itself.
    static std::string GetFileABPath(std::string_view path);
    /// The path under which the file lies in its bundle. It differs only for a language overlay of a base-data table,
    /// which shares the table's bundle and name: "basedb_A/en/Hero.json" lies there as "basedb_A/en/en.Hero.json".
    static std::string StoredPath(std::string_view path);
    /// The name under which the bundle gives the asset.
    static std::string GetFileABName(std::string_view path);

    /// The type of the right-most marker.
    static ETYPTE DirectsType(std::string_view path);
    static bool isTypeA(std::string_view path) { return DirectsType(path) == ETYPTE::A; }
    static bool isTypeF(std::string_view path) { return DirectsType(path) == ETYPTE::F; }
    static bool isTypeB(std::string_view path) { return DirectsType(path) == ETYPTE::B; }
    static bool isTypeP(std::string_view path) { return DirectsType(path) == ETYPTE::P; }
    static bool isTypeNull(std::string_view path) { return DirectsType(path) == ETYPTE::Null; }
    static bool isTypeO(std::string_view path) { return IndexMax(oFloder, RePlace(path)) >= 0; }
    /// The largest index at which any of the markers occurs, or -1.
    static int IndexMax(std::span<const std::string_view> markers, std::string_view path);
};

}  // namespace zorva
