/*
 * Builds the shipped and the served form of a content folder from one list in memory. The
 * constructor checks the settings, then serializes the bundles, adds a manifest of their
 * dependencies and reads the plain files, each ending up in `files` as a record with its bytes.
 * WritePackage and WriteServer are const and only read that list, so they can run in either order.
 * The package sorts the records into compressed pieces, an asset pack or single files and leaves
 * out the dynamic ones, while the server folder gets every record.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <future>

#include "core/PathData.h"
#include "core/codecs/LZCompresser.h"
#include "core/codecs/Lzma.h"
#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "engine/assets/AssetBundleManifest.h"
#include "resources/TypeAB.h"
#include "resources/bundles/AssetPack.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/files/InstalledFiles.h"
#include "resources/files/PackagedText.h"
#include "resources/unpack/DecompressPackageFileManager.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

constexpr char ResourcesFolder[] = "Resources";
constexpr char PackagedFilesFolder[] = "StreamingAssets";

void Write(const std::string& path, ByteSpan bytes) {
    Directory::CreateParentOf(path);
    File::WriteAtomically(path, bytes);
}

void WritePackagedText(const std::string& package, std::string_view name, std::string_view text) {
    Write(fmt::format("{}/{}/{}.txt", package, ResourcesFolder, name), AsBytes(text));
}

std::string PackagedFilePath(const std::string& package, std::string_view name) {
    return fmt::format("{}/{}/{}", package, PackagedFilesFolder, name);
}

std::string Md5(ByteSpan bytes) {
    return MD5Util::GetMD5(AsText(bytes));
}

// The path must end with the suffix, which is not checked: with a longer suffix the subtraction
// wraps and the whole path comes back.
std::string WithoutSuffix(std::string_view path, std::string_view suffix) {
    return std::string(path.substr(0, path.size() - suffix.size()));
}

bool IsText(std::string_view path) {
    for (const std::string_view suffix : {".lua", ".txt", ".json", ".bytes"}) {
        if (path.ends_with(suffix)) return true;
    }
    return false;
}

// The size goes into a record as int32_t, so 2147483647 bytes is the largest that passes and the
// cast below can't overflow.
int32_t ListedSize(const std::string& name, ByteSpan bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX) {
        Throw<FormatError>("{} is empty or over 2 GB, so the client could not download it", name);
    }
    return static_cast<int32_t>(bytes.size());
}

}  // namespace

Packer::Packer(PackOptions packOptions) : options(std::move(packOptions)) {
    if (!Directory::Exists(options.contentFolder)) Throw<IoError>("there is no folder {}", options.contentFolder);
    while (options.contentFolder.ends_with('/')) options.contentFolder.pop_back();
    settings = PackSettings::Load(options.contentFolder);
    // The option replaces the version of the settings before the check, so both sources are held
    // to the same range. The digits of the upper limit, 21 4748 3647, make 2147483647, the largest
    // int32_t.
    if (!options.version.empty()) settings.version = options.version;
    if (GameVersion::vesionForNum(settings.version) <= 0) {
        Throw<FormatError>("\"{}\" is not a version from 0.0.1 to 21.4748.3647", settings.version);
    }
    // Must be set before the bundles are added, because AddBundle asks it for each path whether
    // the bundle is compressed.
    uncompressed.SetText(settings.UncompressedList());
    AddBundles(PlanBundles(options, settings));
    AddPlainFiles();
}

void Packer::AddBundles(BundlePlan plan) {
    std::map<std::string, std::string> manifestNames;
    // The exchange takes each bundle's content out of the plan, so it is released once serialized
    // instead of staying until the end. The plan keeps the file names and the dependencies, which
    // the second loop needs.
    for (auto& [path, bundle] : plan) {
        manifestNames[path] =
            AddBundle(path, bundle.fileName, std::exchange(bundle.content, {}).Serialize()).wwwPath(0);
        options.ShowProgress("Building bundles", manifestNames.size(), plan.size());
    }

    engine::AssetBundleManifest::Dependencies manifest;
    // A second pass, because a bundle may depend on one that comes later in the plan, and its
    // manifest name is known only after AddBundle. A dependency that is not in the plan makes at()
    // throw.
    for (const auto& [path, bundle] : plan) {
        std::vector<std::string>& needed = manifest[manifestNames.at(path)];
        for (const std::string& dependency : bundle.dependencies) needed.push_back(manifestNames.at(dependency));
    }
    const std::string name = PathData::MAIN_FEAST_NAME;
    AddBundle(name, name, engine::AssetBundleManifest::Pack(name, manifest).Serialize());
}

const ResVO& Packer::AddBundle(const std::string& path, const std::string& fileName, ByteArray bytes) {
    const std::string md5 = Md5(bytes);
    // The manifest is never dynamic, whatever fragments the settings list, so WritePackage does
    // not leave it out.
    const bool isDynamic = path != PathData::MAIN_FEAST_NAME && settings.IsDynamic(path);
    const GameVersionABVO entry{path, fileName, ToLower(md5), md5, ListedSize(path, bytes), isDynamic};
    files.push_back({std::make_shared<ResVO>(entry, !uncompressed.IsNoCompressFile(path)), std::move(bytes)});
    // The record lives behind a shared pointer, so this reference stays valid when `files` grows.
    return *files.back().record;
}

void Packer::AddPlainFiles() {
    for (const std::string& path : ListContent(options.contentFolder, PathData::URL_CUSTOM_ASSET)) {
        if (!InstalledFiles::IsSafeName("", path)) Throw<FormatError>("the client would refuse the name {}", path);
        ByteArray bytes = File::ReadAllBytes(options.contentFolder + "/" + path);
        const GameVersionNotABVO entry{path, Md5(bytes), ListedSize(path, bytes), settings.IsDynamic(path)};
        files.push_back({std::make_shared<ResVO>(entry, false), std::move(bytes)});
    }
}

std::string Packer::VersionList() const {
    Serialization list;
    for (const auto& [record, bytes] : files) {
        if (record->isCustomAsset) {
            list.notABList.emplace_back(record->ToNotABVO());
        } else {
            list.abList.emplace_back(record->ToABVO());
        }
    }
    return list.ToJson();
}

void Packer::WritePackage(const std::string& folder) const {
    for (const char* copied : {ResourcesFolder, PackagedFilesFolder}) {
        for (const std::string& path : ListContent(options.contentFolder, copied)) {
            Write(folder + "/" + path, File::ReadAllBytes(options.contentFolder + "/" + path));
        }
    }

    std::vector<const PackedFile*> compressed;
    std::map<std::string, ByteArray> assetPack;
    for (const PackedFile& file : files) {
        // A dynamic file is still in the version list and in the server's folder, from which
        // clients fetch it.
        if (file.record->dynamic()) continue;
        if (file.record->isZip()) {
            compressed.push_back(&file);
        } else if (settings.assetPack && !file.record->isCustomAsset) {
            assetPack[file.record->LocalPath()] = file.bytes;
        } else {
            Write(PackagedFilePath(folder, file.record->LocalPath()), file.bytes);
        }
    }
    if (settings.assetPack) {
        Write(folder + "/" + AssetPackManager::ASSET_PACK + AssetPack::Suffix, AssetPack::Serialize(assetPack));
    }
    if (!compressed.empty()) WritePieces(compressed, folder);

    WritePackagedText(folder, UnCompressFile::UN_COMPRESS_FILE_NAME, settings.UncompressedList());
    WritePackagedText(folder, PackagedText::Version, VersionList());
    WritePackagedText(folder, PackagedText::VersionTime, settings.version);
    if (options.looseTexts || options.looseAssets) WriteLoose(folder);
}

// A loose text has the name by which the client asks for it, with ".lua" read as ".txt". It is read as it is, so
// nothing is scrambled, and a battle table is there under both of the names that the bundles give it.
void Packer::WriteLoose(const std::string& folder) const {
    const std::string root = std::string(PathData::URL_RESOURCES) + "/";
    for (const std::string& path : ListContent(options.contentFolder, PathData::URL_RESOURCES)) {
        const ByteArray bytes = File::ReadAllBytes(options.contentFolder + "/" + path);
        const std::string name = path.substr(root.size());
        if (options.looseAssets) Write(fmt::format("{}/{}/{}", folder, ResourcesFolder, name), bytes);
        if (!IsText(name)) continue;
        Write(PackagedFilePath(folder, ReplaceAll(name, ".lua", ".txt")), bytes);
        const std::string_view extension = Path::GetExtension(name);
        if (TypeAB::isTypeO(path) && (extension == ".json" || extension == ".txt")) {
            // "config/basedata/TDHero.json" gets the twin "config/basedata_jit/TDHero.bytes". A
            // name that already ends in ".bytes" does not come here.
            const std::string twin = ReplaceAll(WithoutSuffix(name, extension), "/basedata/", "/basedata_jit/");
            Write(PackagedFilePath(folder, twin + ".bytes"), bytes);
        }
    }
    if (options.looseAssets && !options.battleModule.empty()) {
        Write(PackagedFilePath(folder, PathData::IL_DLL_PATH), File::ReadAllBytes(options.battleModule));
    }
}

void Packer::WritePieces(std::vector<const PackedFile*> bundles, const std::string& folder) const {
    using Index = DecompressPackageFileManager;
    Index index;

    // The largest first, each into the smallest piece, so that the client's threads finish together.
    std::vector<ByteArray> pieces(std::min<size_t>(settings.pieces, bundles.size()));
    // With sizes 7, 5, 4 and 3 and two pieces, 7 goes to the first, 5 and 4 to the second and 3 to
    // the first, which gives 10 and 9. The sort is stable, so bundles of one size keep their order
    // in `files` and the same input gives the same pieces.
    std::ranges::stable_sort(bundles, std::greater(), [](const PackedFile* file) { return file->bytes.size(); });
    for (const PackedFile* file : bundles) {
        const auto piece = std::ranges::min_element(pieces, {}, &ByteArray::size);
        // The piece's size before the insertion is the offset of the bundle in it, so the entry
        // must be added first.
        index.AddInfo({file->record->name, std::ssize(*piece), std::ssize(file->bytes), file->record->md5,
                       Index::UncompressedPieceName(static_cast<int>(piece - pieces.begin()))});
        piece->insert(piece->end(), file->bytes.begin(), file->bytes.end());
    }

    // The tasks read the pieces by reference, so `pieces` must not change until each result is
    // taken. The futures are declared after it and so are destroyed before it, waiting for their
    // tasks even when one of them throws.
    std::vector<std::future<ByteArray>> jobs;
    for (const ByteArray& piece : pieces) {
        jobs.push_back(std::async(std::launch::async, [&piece] { return Lzma::Compress(piece); }));
    }
    for (int number = 0; number < std::ssize(pieces); ++number) {
        options.ShowProgress("Compressing pieces", number, pieces.size());
        const ByteArray packed = jobs[number].get();
        const std::string name = fmt::format("{}_{}", Index::LZMA_NAME, number);
        Write(PackagedFilePath(folder, name), packed);
        index.AddPackageBigInfo({name, std::ssize(packed), Md5(packed), number});
        index.AddPackageBigInfo(
            {Index::UncompressedPieceName(number), std::ssize(pieces[number]), Md5(pieces[number]), number});
    }
    options.ShowProgress("Compressing pieces", pieces.size(), pieces.size());
    WritePackagedText(folder, PackagedText::PackageFileInfo, index.ToJson());
}

void Packer::WriteServer(const std::string& folder) const {
    const int32_t versionNumber = GameVersion::vesionForNum(settings.version);
    size_t done = 0;
    for (const auto& [record, bytes] : files) {
        const std::string path = folder + "/" + record->ServerPath(versionNumber);
        record->TravelsCompressed() ? Write(path, LZCompresser::Compress(bytes)) : Write(path, bytes);
        options.ShowProgress("Writing the server's files", ++done, files.size());
    }
    // The version number in the name keeps the lists of other versions in the folder. The version
    // text below has one fixed name, so it is replaced only after the files and the list that
    // belong to it are there.
    Write(fmt::format("{}/{}_{}.txt", folder, PackagedText::Version, versionNumber), AsBytes(VersionList()));
    Write(fmt::format("{}/{}.txt", folder, PackagedText::VersionTime), AsBytes(settings.version));
}

}  // namespace zorva
