// What the resource server, the package and the storage say: the package index, version lists with their records,
// the version text, the installed list and the record of the unpacked bundles.
#include "resources/files/InstalledFiles.h"
#include "resources/unpack/DecompressPackageFileManager.h"
#include "resources/version/GameVersion.h"
#include "resources/version/ResText.h"
#include "resources/version/ResVO.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

namespace {

void ReadRecords(const Serialization* list) {
    for (const auto& records : {GameVersion::ConvertResVO(list), GameVersion::ConvertNotABResVO(list)}) {
        for (const auto& [name, record] : records) {
            if (!InstalledFiles::IsSafe(*record)) continue;
            record->ServerPath();
            record->LocalPath();
        }
    }
}

/// As a start reads it into the current records and the list that the hot update keeps, which the current records
/// are then read from again. Its text, once saved, reads back the same.
void ReadInstalledList(std::string_view text) {
    GameVersion versions;
    versions.InitCurVersionVO(text);
    ResText kept;
    kept.SetData(text);
    const std::string saved = kept.text();
    versions.InitCurVersionVO(saved);
    for (const ResVOPtr& record : versions.GetAllVerionInfo()) {
        versions.GetResVOByAssetPath(record->name);
        versions.GetDependencyResVO(record->guidName);
        versions.GetGameResVOBywwwPath(record->wwwPath());
        versions.GetCurRecordOf(*record);
    }
    ResText again;
    again.SetData(saved);
    if (again.text() != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t choice = input.Byte();
    const std::string_view text = input.RestText();
    fuzz::Expecting([&] {
        switch (choice % 5) {
            case 0: {
                DecompressPackageFileManager index;
                index.Parse(text);
                index.GetPackageStreamingList();
                for (const auto& piece : index.GetPackageRecompressList())
                    index.GetFileInfoByParentFile(piece.fileName);
                index.ToJson();
                break;
            }
            case 1: ReadRecords(GameVersion::ConvertGameVersionString(text).get()); break;
            case 2: {
                GameVersion versions;
                versions.curVersionTime = "1.2.3";
                versions.GetNeedServerDown(text);
                break;
            }
            case 3: ReadInstalledList(text); break;
            default: PackageDecompress::Parse(text).ToJson();
        }
    });
    return 0;
}
