#pragma once

#include <string>
#include <string_view>

namespace zorva {

/// The folder and file names of the resource system. Names without a root are relative to the persistent storage or
/// to the packaged files. They are arrays so that they join with `std::string` as they stand.
struct PathData {
    /// Unpacked bundles and the version files.
    static constexpr char URL_UNCOMPRESS_ASSET[] = "ABAsset";
    /// The manifest bundle, inside that folder.
    static constexpr char MAIN_FEAST_NAME[] = "ABAsset";
    /// Downloaded bundles that are still compressed.
    static constexpr char URL_COMPRESS_ASSET[] = "AB";
    /// Resource files that are not bundles.
    static constexpr char URL_CUSTOM_ASSET[] = "CustomDatas";
    /// On-demand downloads.
    static constexpr char URL_DYNAMIC_DOWN_ASSET[] = "DynamicDown";
    /// Code libraries.
    static constexpr char URL_CSDLL_ASSET[] = "CSDll";
    /// While this file exists, the next start treats the app as newly installed.
    static constexpr char URL_FIXGAME_FILE[] = "FixGame.txt";

    // The root of resource paths in bundle mode, packaged-resources mode and editor mode.
    static constexpr char URL_RESOURCES[] = "Assets/ResourcesData";
    static constexpr char PC_URL_RESOURCES[] = "Assets/ResourcesData";
    static constexpr char EDITOR_URL_RESROUCES[] = "Assets/ResourcesData";

    // Path fragments that decide how assets are bundled.
    static constexpr char AB_A_FLODER_LUA_PATH[] = "ResourcesData/LuaScript";
    static constexpr char AB_F_FLODER_GAME_DATA_PATH[] = "ResourcesData/GameData";
    static constexpr char AB_O_FLODER_GAME_BASE_DATA[] = "ResourcesData/GameData/basedb_F/basedata/";

    // The updatable battle code, below the resource root: plain, scrambled, and its debugging symbols.
    static constexpr char IL_DLL_PATH[] = "Plugins/Battle/TDBattle.so";
    static constexpr char ILL_TARGET_DLL_PATH[] = "Plugins/Battle/TDBattleByte.bytes";
    static constexpr char IL_PDB_IN_EDITOR_PATH[] = "Plugins/Battle/TDBattle.debug";

    /// The constants need no set-up.
    static void Init() {}

    /// The bundle file name of a manifest name: "3fa9c2_77d01e.assetbundles" gives "3fa9c2.assetbundles".
    static std::string GetBundleName(std::string_view manifestName);
};

}  // namespace zorva
