#include "resources/TypeAB.h"

#include <algorithm>

#include "base/Text.h"
#include "core/files/File.h"

namespace zorva {
namespace {

/// A mere "_A" counts, even inside a file name: the lists that are out there were built that way.
bool HasMarkerA(std::string_view path) {
    return TypeAB::IndexMax(TypeAB::aFloder, path) >= 0;
}

bool HasMarkerF(std::string_view path) {
    return Contains(path, PathData::AB_F_FLODER_GAME_DATA_PATH) || path.ends_with("_F") || Contains(path, "_F/");
}

}  // namespace

std::string TypeAB::RePlace(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::string TypeAB::AddRoot(std::string_view path) {
    return std::string(PathData::URL_RESOURCES) + "/" + RePlace(path);
}

std::string TypeAB::FullPath(std::string_view path) {
    std::string normal = RePlace(path);
    return Contains(normal, PathData::URL_RESOURCES) ? normal : AddRoot(normal);
}

bool TypeAB::isOneFile(std::string_view path) {
    const std::string normal = RePlace(path);
    return !HasMarkerA(normal) && !HasMarkerF(normal);
}

std::string TypeAB::GetFileABPath(std::string_view path) {
    constexpr std::string_view scripts = PathData::AB_A_FLODER_LUA_PATH;
    const std::string normal = RePlace(path);
    if (const size_t at = normal.find(scripts); at != normal.npos) return normal.substr(0, at + scripts.size());
    if (const size_t at = normal.rfind("_A/"); at != normal.npos) return normal.substr(0, at + 2);
    return HasMarkerF(normal) ? std::string(Path::GetDirectoryName(normal)) : normal;
}

std::string TypeAB::StoredPath(std::string_view path) {
    std::string normal = RePlace(path);
    const std::string_view folder = Path::GetDirectoryName(normal);
    const std::string_view language = Path::GetFileName(folder);
    const bool isOverlay = normal.ends_with(".json") && language != "basedata" &&
                           Path::GetDirectoryName(folder).ends_with("GameData/basedb_A");
    return isOverlay ? normal.insert(folder.size() + 1, std::string(language) + ".") : normal;
}

// An overlay is named by its stored path ("en.Hero"): under its bare file name it would share the name of its table,
// which lies in the same bundle, and the bundle would give only one of the two.
std::string TypeAB::GetFileABName(std::string_view path) {
    const std::string normal = StoredPath(path);
    return isOneFile(normal) ? normal : ReplaceAll(Path::GetFileName(normal), Path::GetExtension(normal), "");
}

TypeAB::ETYPTE TypeAB::DirectsType(std::string_view path) {
    const std::string normal = RePlace(path);
    const int indexes[] = {IndexMax(aFloder, normal), IndexMax(fFloder, normal), IndexMax(bFloder, normal),
                           IndexMax(pFloder, normal)};
    const int* largest = std::ranges::max_element(indexes);
    return *largest < 0 ? ETYPTE::Null : static_cast<ETYPTE>(largest - indexes);
}

int TypeAB::IndexMax(std::span<const std::string_view> markers, std::string_view path) {
    int largest = -1;
    for (const std::string_view marker : markers) {
        if (const size_t at = path.rfind(marker); at != path.npos) largest = std::max(largest, static_cast<int>(at));
    }
    return largest;
}

}  // namespace zorva
