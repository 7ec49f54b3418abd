/*
 * Runs the packer over small content folders and checks what it writes, refuses and warns of. Some
 * tests start the built zorva-pack program, to check its exit status and messages too; the others
 * call Packer directly. Refusals are expected from Packer's construction, and output comes from
 * WritePackage. Whole outputs are compared as a FileTree, a map from relative path to bytes, so
 * that a stray or lacking file shows as well as a changed one.
 */
#include <gmock/gmock.h>

#include "core/PathData.h"
#include "core/files/File.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {
namespace {

using Packing = ResourceTest;
using ::testing::HasSubstr;

TEST_F(Packing, TheProgramGivesTheSameBytesEachTimeAndReplacesThePackage) {
    content.Write("pack.json", R"({"pieces": 2, "dynamic": ["Later"]})");
    WriteAsset("A.prefab", TemplateUsing({"B.prefab"}));
    WriteAsset("B.prefab", "{}");
    WriteAsset("Later.txt", "later");
    WriteAsset("LuaScript/Main.lua", "secret()");
    content.Write("Resources/Start.scene", R"({"objects": []})");
    content.Write("CustomDatas/a.bnk", "bank");
    const TempFolder first;
    const TempFolder second;
    // A file from an earlier output. The first folder has none, so the trees below are equal only
    // if packing removes it.
    second.Write("package/stale", "");
    // Goes through the shell and gives the status of std::system, which is 0 only when the program
    // ran and succeeded.
    const auto pack = [&](const std::string& arguments) {
        return std::system(
            fmt::format("{} --content {}/ {}", BuildPath("bin/zorva-pack"), content.Path(), arguments).c_str());
    };
    // The version becomes one number in the names of the server's files: 1.2.3 gives 1 * 100000000
    // + 2 * 10000 + 3 = 100020003. An assertion, as the rest of the test needs both outputs.
    for (const TempFolder* out : {&first, &second}) ASSERT_EQ(pack("--version 1.2.3 --out " + out->Path()), 0);

    const FileTree tree = ReadTree(first.Path());
    EXPECT_EQ(tree, ReadTree(second.Path()));
    for (const char* path : {"package/Resources/Start.scene", "package/StreamingAssets/ABAsset/ABAsset",
                             "package/StreamingAssets/ABAsset.pkglzma_1", "package/StreamingAssets/CustomDatas/a.bnk",
                             "server/Version_100020003.txt", "server/ABAsset/ABAsset_100020003"}) {
        EXPECT_TRUE(tree.contains(path)) << path;
    }
    // The script's source text must not be readable in any file of the output, whether for the
    // package or the server.
    for (const auto& [path, bytes] : tree) EXPECT_FALSE(Contains(bytes, "secret")) << path;
    // "Later" is declared dynamic in pack.json, so the list of the package's own files must not
    // name it.
    EXPECT_FALSE(Contains(tree.at("package/Resources/PackageFileInfo.txt"), "Later"));

    EXPECT_NE(pack("--version 1.x --out " + first.Path()), 0);
    // Compares with the tree read before the refused run, so a refusal that came only after files
    // were removed or written would fail here.
    EXPECT_EQ(ReadTree(first.Path()), tree) << "a refusal leaves the last output alone";
}

TEST_F(Packing, RefusesWhatTheClientCouldNotLoad) {
    const std::string root = "Assets/ResourcesData/";
    // Gives a pack.json that sets the bundle name of one asset: named("a_b.assetbundles") maps
    // "Assets/ResourcesData/A.txt" to "a_b.assetbundles". The cases that use it fail by the name
    // itself, or because A.txt is not there.
    const auto named = [&](const std::string& name) {
        return R"({"fileNames": {")" + root + R"(A.txt": ")" + name + "\"}}";
    };
    const std::pair<FileTree, std::string> cases[] = {
        {{{root + "A.prefab", TemplateUsing({"Gone.prefab"})}}, "there is no file " + root + "Gone.prefab"},
        {{{root + "A.prefab", "{"}}, "A.prefab"},
        {{{root + "A.prefab", TemplateUsing({"LuaScript/B.lua"})}, {root + "LuaScript/B.lua", ""}}, "no bundle holds"},
        {{{"Resources/A.prefab", TemplateUsing({"B.txt"})}, {root + "B.txt", ""}}, "must load without any bundle"},
        {{{root + "LuaScript/a/Init.lua", ""}, {root + "LuaScript/b/Init.lua", ""}}, "the same base name"},
        {{{root + "X_A/a.txt", ""}, {root + "X_A/a.json", ""}}, "the same base name"},
        {{{root + "A.txt", ""}, {"pack.json", named("a_b.assetbundles")}}, "holds a \"_\""},
        {{{root + "A.txt", ""}, {"pack.json", named("/a.assetbundles")}}, "not a relative path"},
        {{{"pack.json", named("a.assetbundles")}}, "which is no bundle"},
        {{{root + "LuaScript/A.lua", ""}, {"pack.json", R"({"dynamic": ["Lua"]})"}}, "can't be dynamic"},
        {{{root + "A.prefab", TemplateUsing({"B.txt"})},
          {root + "B.txt", ""},
          {"pack.json", R"({"dynamic": ["B.txt"], "synchronous": ["A.prefab"]})"}},
         "B.txt can't be dynamic"},
        {{{"CustomDatas/empty", ""}}, "is empty"},
        {{{"pack.json", R"({"dinamic": []})"}}, "pack.json: unknown key"},
        {{{"pack.json", R"({"version": "22.0.0"})"}}, "is not a version"},
        {{{root + "GameData/language_F/en/Ui.txt", "KEY,Text\nok,1\ntitle Shop\n"}},
         root + "GameData/language_F/en/Ui.txt: line 3: no comma"},
        {{{"Resources/PreLanguage/Language.txt", "KEY,Text\n,Loading\n"}},
         "Resources/PreLanguage/Language.txt: line 2: the key before the comma is empty"},
        {{{root + "LuaScript/Ui/Shop.lua", "local Shop = {}\nfunction Shop:Open(\n  self.price = 1\nend\n"}},
         root + "LuaScript/Ui/Shop.lua does not compile, so the client can't run it: LuaScript/Ui/Shop.lua:3: ')' "
                "expected near '.'"},
        {{{root + "Texts/Help.lua", "return {"}},
         root + "Texts/Help.lua does not compile, so the client can't run it: Texts/Help.lua:1: unexpected symbol near "
                "'<eof>'"},
    };
    for (const auto& [files, message] : cases) {
        // New for each case, so that the files of one can't cause or hide the fault of the next.
        const TempFolder folder;
        for (const auto& [path, bytes] : files) folder.Write(path, bytes);
        // Nothing is written here: the construction alone must find the fault, which is how a
        // refusal can come before any output is touched.
        EXPECT_THAT([&] { Packer({.contentFolder = folder.Path()}); },
                    ::testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(Packing, WarnsOfWhatOneLanguageLacksAndStillPacksUnlessToldToRefuse) {
    WriteAsset("LuaScript/Main.lua", "\xEF\xBB\xBFreturn {}\n");  // Compiles, as the client strips the mark.
    WriteAsset("GameData/language_F/en/Ui.txt", "KEY,Text\nbuy,Buy\nsell,Sell\n");
    WriteAsset("GameData/language_F/fr/Ui.txt", "KEY,Text\nbuy,Acheter\n");
    const std::string warning =
        "Assets/ResourcesData/GameData/language_F/en/Ui.txt: line 3: the key \"sell\" is in no "
        "other language (not in fr)";
    std::vector<std::string> warnings;
    // The callback copies each message into a string, as the view that it gets need not outlast
    // the call.
    Packer({.contentFolder = content.Path(), .onWarning = [&](std::string_view each) { warnings.emplace_back(each); }})
        .WritePackage(package.Path());
    EXPECT_THAT(warnings, ::testing::ElementsAre(warning));

    const TempFolder out;
    const auto pack = [&](const std::string& options) {
        const std::string said = out.Path() + "/said.txt";
        // Only standard error goes to the file, and each run empties it first, so that the text
        // read back is that of this run alone.
        const int status = std::system(fmt::format("{} --content {} --out {} {} 2>{}", BuildPath("bin/zorva-pack"),
                                                   content.Path(), out.Path(), options, said)
                                           .c_str());
        return std::pair(status, File::ReadAllText(said));
    };
    EXPECT_EQ(pack(""), std::pair(0, "warning: " + warning + "\n"));
    EXPECT_TRUE(Directory::Exists(out.Path() + "/package"));
    // The same finding is now an error: the status is not 0, and the message starts with the
    // program's name instead of "warning: ".
    const auto [status, said] = pack("--refuse-warnings");
    EXPECT_NE(status, 0);
    EXPECT_EQ(said, "zorva-pack: " + warning + "\n");
}

TEST_F(Packing, TheBattleModuleShipsScrambledWithTheGivenCode) {
    Packer({.contentFolder = content.Path(), .scrambleCode = 1, .battleModule = storage.Write("module.so", "ELF")})
        .WritePackage(package.Path());
    StartClient();
    // With the code 1 each byte has its lowest bit flipped: "E" (69) becomes "D" (68), "L" (76)
    // becomes "M" (77) and "F" (70) becomes "G" (71).
    EXPECT_EQ(*AssetManager::LoadTextBytes(PathData::ILL_TARGET_DLL_PATH), ToBytes("DMG"));
}

TEST_F(Packing, ALooseLayoutHasEachTextUnderTheNameThatTheClientReadsAsItIs) {
    WriteAsset("LuaScript/Main.lua", "secret()");
    WriteAsset("GameData/basedb_F/basedata/TDHero_json.json", "[]");
    WriteAsset("UI/Shop.prefab", "{}");
    const std::string module = storage.Write("module.so", "ELF");
    const std::string loose = "StreamingAssets/";
    // One .lua script comes out as .txt, and one table of basedata comes out twice: under its own
    // name, and with the same bytes as a .bytes file in basedata_jit.
    const std::string texts[] = {"LuaScript/Main.txt", "GameData/basedb_F/basedata/TDHero_json.json",
                                 "GameData/basedb_F/basedata_jit/TDHero_json.bytes"};
    // The loose texts must be the same with and without looseAssets, which only adds files.
    for (const bool looseAssets : {false, true}) {
        const TempFolder out;
        Packer(
            {.contentFolder = content.Path(), .battleModule = module, .looseTexts = true, .looseAssets = looseAssets})
            .WritePackage(out.Path());
        const FileTree tree = ReadTree(out.Path());
        for (const std::string& text : texts) EXPECT_EQ(tree.count(loose + text), 1u) << text;
        EXPECT_EQ(tree.at(loose + "LuaScript/Main.txt"), "secret()");
        EXPECT_EQ(tree.at(loose + "GameData/basedb_F/basedata_jit/TDHero_json.bytes"), "[]");
        // A prefab is no text, so it never lies beside the loose texts; with looseAssets it is
        // found below Resources instead.
        EXPECT_EQ(tree.count(loose + "UI/Shop.prefab"), 0u);
        // The flag serves as the expected count: 1 file when it is true, 0 when it is false.
        EXPECT_EQ(tree.count("Resources/UI/Shop.prefab"), looseAssets);
        EXPECT_EQ(tree.count("Resources/LuaScript/Main.lua"), looseAssets);
        EXPECT_EQ(tree.count(loose + PathData::IL_DLL_PATH), looseAssets);
    }
}

}  // namespace
}  // namespace zorva::testing
