// What the resource server and the package say: the package index, version lists with their records, and the
// version text.
#include "resources/files/InstalledFiles.h"
#include "resources/unpack/DecompressPackageFileManager.h"
#include "resources/version/GameVersion.h"
#include "resources/version/ResVO.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t choice = input.Byte();
    const std::string_view text = input.RestText();
    fuzz::Expecting([&] {
        switch (choice % 3) {
            case 0: {
                DecompressPackageFileManager index;
                index.Parse(text);
                index.GetPackageStreamingList();
                for (const auto& piece : index.GetPackageRecompressList())
                    index.GetFileInfoByParentFile(piece.fileName);
                index.ToJson();
                break;
            }
            case 1: {
                const auto list = GameVersion::ConvertGameVersionString(text);
                for (const auto& records :
                     {GameVersion::ConvertResVO(list.get()), GameVersion::ConvertNotABResVO(list.get())}) {
                    for (const auto& [name, record] : records) {
                        if (!InstalledFiles::IsSafe(*record)) continue;
                        record->ServerPath();
                        record->LocalPath();
                    }
                }
                break;
            }
            default: GameVersion::vesionForNum(text); GameVersion::instance().GetNeedServerDown(text);
        }
    });
    return 0;
}
