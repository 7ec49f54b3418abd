#include "app/battle/BattleAssembly.h"

#include "core/PredefineUtil.h"
#include "resources/AssetManager.h"
#include "resources/ResourceSettings.h"
#include "resources/TypeAB.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

std::string BundlePath() {
    return TypeAB::AddRoot(PathData::ILL_TARGET_DLL_PATH);
}

std::string Md5Of(const ResVOPtr& record) {
    return record ? record->md5 : "";
}

/// This proves that the file is whole, not where it comes from: the list is not signed.
void CheckBundle() {
    const ResVOPtr record = GameVersion::instance().GetResVOByResourcePath(BundlePath());
    if (!record) Throw<IoError>("No version list has {}", BundlePath());
    const std::string md5 = AssetManager::GetBundleFileMD5(*record);
    if (md5 != record->md5) Throw<IoError>("The MD5 of {} is {}, not {}", record->realPath(), md5, record->md5);
}

ByteArray Load(std::string_view path) {
    const BytesPtr bytes = AssetManager::LoadTextBytes(path);
    if (!bytes) Throw<IoError>("Cannot read {}", path);
    AssetManager::DestroyAsset(path);  // The next load must read the file that it has checked.
    return std::move(*bytes);
}

}  // namespace

bool BattleAssembly::IsUpdated() {
    const GameVersion& version = GameVersion::instance();
    return Md5Of(version.GetStreamResVO(BundlePath())) != Md5Of(version.GetCurResVO(BundlePath()));
}

ByteArray BattleAssembly::Read() {
    if (PredefineUtil::IS_RESOURCES) return Load(PathData::IL_DLL_PATH);
    CheckBundle();
    ByteArray image = Load(PathData::ILL_TARGET_DLL_PATH);
    Scramble(image);
    return image;
}

}  // namespace zorva
