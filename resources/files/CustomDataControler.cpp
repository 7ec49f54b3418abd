/*
 * Copies missing packaged files into persistent storage one at a time, and adds or strips the zero
 * filler at the end of sound banks. StartCustomDataCheck fills the list, StartInit hands its first
 * record to the write worker, and FileEnd reports progress and calls StartInit again until the
 * list is empty. GetAliasLen derives the filler's length from a packaged text; FillBank puts it in
 * the file name, where AudioFileUnConfusion reads it back.
 */
#include "resources/files/CustomDataControler.h"

#include <numeric>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/files/PackagedText.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/VersionRequest.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

// This bank keeps its plain name, which holds no number, so both filling and stripping must pass
// it by.
constexpr std::string_view UnfilledBank = "Init.bnk";

void FillBank(const std::string& path, int fillerLength) {
    const std::string_view name = Path::GetFileName(path);
    const std::string_view stem = Path::GetFileNameWithoutExtension(name);
    ByteArray bytes = File::ReadAllBytes(path);
    // A name with "_" already carries filler, which comes off first so that a second run does not
    // pile it up. With length 7, "Click.bnk" of 100 bytes becomes "Click_7.bnk" of 107; a later
    // run with 9 makes "Click_9.bnk" of 109.
    if (Contains(stem, "_")) bytes = CustomDataControler::AudioFileUnConfusion(std::move(bytes), name);
    bytes.resize(bytes.size() + fillerLength);

    const std::string filledPath = fmt::format("{}/{}_{}{}", Path::GetDirectoryName(path),
                                               stem.substr(0, stem.find('_')), fillerLength, Path::GetExtension(name));
    File::WriteAtomically(filledPath, bytes);
    // The old file goes only once the new one is written. With an unchanged length both paths are
    // the same, and deleting would lose the bank.
    if (filledPath != path) File::Delete(path);
}

void FillBanksBelow(const std::string& folder, int fillerLength) {
    for (const std::string& path : Directory::GetFiles(folder)) {
        const bool isBank = path.ends_with(".wem") || path.ends_with(".bnk");
        if (isBank && Path::GetFileName(path) != UnfilledBank) FillBank(path, fillerLength);
    }
    for (const std::string& below : Directory::GetDirectories(folder)) FillBanksBelow(below, fillerLength);
}

}  // namespace

void CustomDataControler::Describe(TypeBuilder<CustomDataControler>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Method("StartCustomDataCheck", &CustomDataControler::StartCustomDataCheck, {Value()})
        .Method("StartInit", &CustomDataControler::StartInit)
        .Method("FileEnd", &CustomDataControler::FileEnd)
        .StaticMethod("AudioFileConfusion", &AudioFileConfusion)
        .StaticMethod("AudioFileUnConfusion", &AudioFileUnConfusion)
        .StaticMethod("GetAliasLen", &GetAliasLen)
        .StaticMethod("GetAliasNameExt", &GetAliasNameExt);
}

CustomDataControler& CustomDataControler::instance() {
    return engine::Engine::Get<CustomDataControler>();
}

void CustomDataControler::StartCustomDataCheck(const Callback& completeBack, const Callback& processBack) {
    _completeBack = completeBack;
    _processBack = processBack;
    _initList.clear();
    for (const ResVOPtr& record : GameVersion::instance().GetResNotABVOList()) {
        if (!PersistentFileUtil::IsExistFile(record->name) && record->isStreamingFile()) _initList.push_back(record);
    }
    // Taken before StartInit shortens the list, as FileEnd needs the full number.
    _initNum = static_cast<int>(_initList.size());
    StartInit();
}

void CustomDataControler::StartInit() {
    if (_initList.empty()) {
        if (_completeBack) _completeBack();
        return;
    }
    const ResVOPtr record = _initList.front();
    _initList.pop_front();
    DecompressionAndWriteFileUtil::instance().AddDecompressFile(
        record, false, Callback(this, &CustomDataControler::FileEnd), Callback(this, &CustomDataControler::FileFailed));
}

void CustomDataControler::FileEnd(const std::string& /*name*/, const ResVOPtr& /*vo*/) {
    const auto progress = std::make_shared<AsynProgressVO>();
    progress->allAsynNum = _initNum;
    // StartInit has already taken the finished file off: with 3 files, the first FileEnd finds 2
    // left and reports 1.
    progress->curCompleteAsynNum = _initNum - static_cast<int>(_initList.size());
    if (_processBack) _processBack(progress);
    StartInit();
}

void CustomDataControler::FileFailed(const std::string& name) {
    // StartInit is not called again from here, so the chain ends and completeBack is not called.
    _initList.clear();
    SendUpdateError("customData:" + name);
}

void CustomDataControler::AudioFileConfusion() {
    // Drops the remembered length, so that the packaged text is read anew.
    instance()._aliasLen = -1;
    const std::string packaged = engine::Application::GetStreamingAssetsPath();
    FillBanksBelow(fmt::format("{}/{}/Audio", packaged, PathData::URL_CUSTOM_ASSET), GetAliasLen());
    LogManager::instance().Log("音频文件混淆成功");
}

ByteArray CustomDataControler::AudioFileUnConfusion(ByteArray fileDatas, std::string_view fileName) {
    if (fileName == UnfilledBank) return fileDatas;
    const int fillerLength = ParseInt32(At(SplitViews(Path::GetFileNameWithoutExtension(fileName), "_"), 1));
    fileDatas.resize(fileDatas.size() - CheckIndex(fillerLength, fileDatas.size() + 1));
    return fileDatas;
}

int CustomDataControler::GetAliasLen() {
    int& length = instance()._aliasLen;
    if (length < 0) {
        // The UTF-16 units are summed from -1, so "AB" gives 65 + 66 - 1 = 130. A missing text
        // gives -1, which the clamp raises to 0, so that the length no longer counts as unknown.
        const std::u16string alias = ToUtf16(PackagedText::Load(PackagedText::AliasNameExt).value_or(""));
        length = static_cast<int>(
            std::clamp<int64_t>(std::accumulate(alias.begin(), alias.end(), int64_t{-1}), 0, INT32_MAX));
    }
    return length;
}

std::string CustomDataControler::GetAliasNameExt() {
    return fmt::format("_{}", GetAliasLen());
}

}  // namespace zorva
