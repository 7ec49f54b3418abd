/*
 * Drives asset loading and releasing through AssetManager, mostly over bundles made from a few
 * small assets. The fixture writes its assets first and a test may add more; the start call then
 * makes them loadable, so whatever is written has to come before it. Callbacks append their
 * answers to one shared list while Step lets queued bundles open frame by frame. The checks
 * compare that list, the number of open bundles and the logged errors. The later tests cover
 * common assets with an alive time, a start that fails, shader lookup and loading without bundles.
 */
#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/log/LogHost.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Shader.h"
#include "resources/CommonAssetManager.h"
#include "resources/ExtendAssetMono.h"
#include "resources/TypeAB.h"
#include "resources/bundles/LoadResources.h"
#include "resources/version/GameVersion.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tools/pack/Packer.h"

namespace zorva {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TemplateUsing;

class Assets : public testing::ResourceTest {
protected:
    // Sword and Shield share the bundle Icons_A because of the folder's suffix, while Window,
    // Panel and Lone have a bundle each. Window uses Panel and Panel uses Sword, so loading Window
    // opens three bundles. The open counts expected below rest on this layout.
    Assets() {
        WriteAsset("Window.prefab", TemplateUsing({"Panel.prefab"}));
        WriteAsset("Panel.prefab", TemplateUsing({"Icons_A/Sword.prefab"}));
        WriteAsset("Icons_A/Sword.prefab", "{}");
        WriteAsset("Icons_A/Small/Shield.prefab", "{}");
        WriteAsset("Lone.prefab", "{}");
    }

    static ResVOPtr RecordOf(std::string_view path) {
        return GameVersion::instance().GetResVOByAssetPath(TypeAB::AddRoot(path));
    }
    static size_t OpenCount() { return engine::AssetBundle::GetAllLoaded().size(); }

    /// Notes "parm:asset name" in `answers`.
    Callback Note() {
        // The lambda holds the fixture's pointer, so it must not be called after the test ends. An
        // absent asset is noted as "none", which tells an empty answer from no answer.
        return [this](const Value& asset, const std::string& parm) {
            answers.push_back(parm + ":" + (asset.IsAbsent() ? "none" : asset.As<GameObject>()->GetName()));
        };
    }

    std::vector<std::string> answers;
};

/// In both ways of opening queued bundles.
class AssetsOpening : public Assets, public ::testing::WithParamInterface<bool> {
protected:
    // The mode is set before the first load, so that a test opens its bundles in one way from
    // start to end.
    void SetUp() override {
        StartResources();
        AssetManager::SetSyncLoadAB(GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(IsSync, AssetsOpening, ::testing::Bool());

TEST_P(AssetsOpening, AnAssetArrivesWithItsDependenciesAndLeavesWithThem) {
    // This path carries the root and a backslash, while the calls below say just "Window.prefab";
    // both spellings must reach the same asset.
    const Handle<GameObject> window = Load("Assets/ResourcesData\\Window.prefab").As<GameObject>();
    const auto panel = window->GetComponent<ExtendAssetMono>()->assetList.at(0);
    EXPECT_EQ(dynamic_cast<GameObject&>(*panel).GetComponent<ExtendAssetMono>()->assetList.at(0)->GetName(), "Sword");
    EXPECT_EQ(OpenCount(), 3);

    // The bundle is already open, so the answer arrives inside the call and no Step is needed
    // before the check.
    AssetManager::LoadAsset("Window.prefab", Note(), "again");
    EXPECT_THAT(answers, ElementsAre("again:Window"));
    AssetManager::DestroyAsset("Window.prefab");
    EXPECT_EQ(OpenCount(), 0) << "one release, however many loads";
    EXPECT_FALSE(window || panel);
}

TEST_P(AssetsOpening, ABundleThatWillNotOpenIsAnsweredWithNothingAndBlocksNobody) {
    // The file is spoilt after the start, so the record is still found and only the opening of the
    // bundle fails.
    File::WriteAllBytes(RecordOf("Lone.prefab")->realPath(), AsBytes("torn"));
    AssetManager::LoadAsset("Lone.prefab", Note(), "a");
    AssetManager::LoadAsset("Window.prefab", Note(), "b");
    // Lone is queued ahead of Window, so "b" shows that the queue moves on after a failure. The
    // loading count must also fall back to 0, or the failed bundle would still hold its place.
    Step(20);
    EXPECT_THAT(answers, ElementsAre("a:none", "b:Window"));
    EXPECT_EQ(AssetManager::GetAssetBundleLoadingCount(), 0);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_P(AssetsOpening, AReleaseBeforeTheAnswerCancelsIt) {
    // When opening synchronously, one frame would already bring the answer, so both rounds release
    // after 0 frames. Otherwise the second round steps once and releases while the bundle is still
    // being opened.
    for (const int frames : {0, GetParam() ? 0 : 1}) {
        AssetManager::LoadAsset("Lone.prefab", Note(), "a");
        Step(frames);
        AssetManager::DestroyAsset("Lone.prefab");
        Step(5);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(OpenCount(), 0);
    }
}

TEST_P(AssetsOpening, CallbacksMayThrowReleaseAndAskAgain) {
    // The throwing callback must not keep the second one from running; its exception ends up as
    // the one logged error.
    AssetManager::LoadAsset("Lone.prefab", [] { throw Error("script"); });
    AssetManager::LoadAsset("Lone.prefab", [&] {
        // Releases the asset while its answers are being handed out, then asks again. The inner
        // request has to survive that release and be answered later.
        AssetManager::DestroyAsset("Lone.prefab");
        AssetManager::LoadAsset("Lone.prefab", Note(), "inner");
    });
    Step(10);
    EXPECT_THAT(answers, ElementsAre("inner:Lone"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Assets, TheAssetsTakenAreTheCountAndADependencyTakesItsDependantsAlong) {
    StartResources();
    // Sword and Shield are both taken directly from Icons_A, which makes two claims on that bundle
    // besides the one through Window.
    Load("Icons_A/Sword.prefab");
    Load("Icons_A/Small/Shield.prefab");
    Load("Window.prefab");
    AssetManager::DestroyAsset("Window.prefab");
    EXPECT_EQ(OpenCount(), 1) << "assets were taken from the icons directly";

    const Handle<GameObject> window = Load("Window.prefab").As<GameObject>();
    // Shield still holds Icons_A, so nothing closes: Window, Panel and Icons_A make 3. Releasing
    // Shield ends the last direct claim, and the bundle then closes together with Panel and
    // Window, which depend on it.
    AssetManager::DestroyAsset("Icons_A/Sword.prefab");
    EXPECT_EQ(OpenCount(), 3);
    AssetManager::DestroyAsset("Icons_A/Small/Shield.prefab");
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_FALSE(window);
}

TEST_F(Assets, OneBundleIsAnsweredAFrameAndAStoppedOneNot) {
    StartResources();
    AssetManager::SetSyncLoadAB(true);
    // The queue holds Lone, Icons_A and Window; the request for Shield joins the bundle that Sword
    // has already queued.
    AssetManager::LoadAsset("Lone.prefab", Note(), "stopped");
    AssetManager::LoadAsset("Icons_A/Sword.prefab", Note(), "a");
    AssetManager::LoadAsset("Window.prefab", Note(), "b");
    AssetManager::LoadAsset("Icons_A/Small/Shield.prefab", Note(), "c");
    AssetManager::StopLoadAsset("Lone.prefab");
    // Stopping Sword does not silence it here, as its bundle is still wanted by Window and Shield.
    // Lone has no other user and is dropped, so it takes up no frame either.
    AssetManager::StopLoadAsset("Icons_A/Sword.prefab");
    Step();
    // The limit counts bundles, not assets: Icons_A answers both of its requests in the first
    // frame, and Window has to wait for a later one.
    EXPECT_THAT(answers, ElementsAre("a:Sword", "c:Shield"));
    Step(5);
    EXPECT_THAT(answers, ElementsAre("a:Sword", "c:Shield", "b:Window"));
}

TEST_F(Assets, SeveralAtOnce) {
    StartResources();
    const Callback all = [&](const std::string& parm) { answers.push_back(parm + ":all"); };
    // A path given twice is refused before anything is queued, so this call leaves no trace in the
    // answers.
    EXPECT_THROW(AssetManager::LoadAssets({"Lone.prefab", "Lone.prefab"}, all), KeyError);
    // The unknown path gets no answer of its own and keeps "x:all" from coming, while Lone is
    // still delivered.
    AssetManager::LoadAssets({"Lone.prefab", "Unknown.prefab"}, all, Note(), "x");
    AssetManager::LoadAssets({"Window.prefab", "Lone.prefab"}, all, Note(), "y");
    Step(20);
    // The single answers come in the order the assets become ready, not as listed: Window was
    // named first but has two dependencies to open. "y:all" follows once both are there.
    EXPECT_THAT(answers, ElementsAre("x:Lone", "y:Lone", "y:Window", "y:all"));
    EXPECT_TRUE(WasLogged("Assets/ResourcesData/Unknown.prefab  == 找不到对应ab资源"));
}

/// The line of a script whose call into native code is under way.
struct AskingScript final : LogHost {
    // Registers itself for as long as it lives; the destructor clears the pointer, so that no
    // later log call reaches a destroyed object.
    AskingScript() { LogHost::Set(this); }
    ~AskingScript() { LogHost::Set(nullptr); }
    std::string CallingScript(int) const override { return place; }

    std::string place;
};

TEST_F(Assets, AFileThatItsBundleLacksIsNamedWithTheScriptLineThatAskedForIt) {
    // The text lies in the folder of Icons_A and so joins that bundle, which lets one bundle serve
    // both asset and text loads below.
    WriteAsset("Icons_A/Notes.txt", "notes");
    StartResources();
    AskingScript script;
    // Wants both log lines, the one naming the file and its bundle and the one naming the asking
    // place.
    const auto lacking = [&](const std::string& file, const std::string& place) {
        const std::string path = TypeAB::AddRoot("Icons_A/" + file);
        return WasLogged(path + "  == not in its bundle Assets/ResourcesData/Icons_A") &&
               WasLogged(fmt::format("  {} was asked for at {}", path, place));
    };
    // Asked for before the bundle is open: the answer comes later, when no script runs.
    script.place = "LuaScript/Early.lua:3";
    AssetManager::LoadAsset("Icons_A/Axe.prefab", Note(), "early");
    // Clearing the place before the bundle opens means that the expected line can only come from
    // what was remembered when the load was called.
    script.place = "";
    Step(5);
    EXPECT_TRUE(lacking("Axe.prefab", "LuaScript/Early.lua:3"));

    const struct {
        std::string file;
        std::function<Value(const std::string&)> load;
    } cases[] = {
        {"Bow.prefab",
         [&](const std::string& path) {
             // The early load has left the bundle open, so this is answered inside the call. The
             // result goes to the list, and the absent value returned here merely fits the shape
             // of the other cases.
             AssetManager::LoadAsset(path, Note(), "open");
             return Value();
         }},
        {"Spear.prefab", [](const std::string& path) { return AssetManager::LoadAssetSync(path); }},
        {"Missing.txt",
         [](const std::string& path) {
             const std::optional<std::string> text = AssetManager::LoadTextFileStringSync(path);
             return text ? Value(*text) : Value();
         }},
    };
    for (const auto& [file, load] : cases) {
        // A place of its own for each file keeps a line logged in an earlier round from satisfying
        // the check.
        script.place = "LuaScript/Asking.lua:" + file;
        EXPECT_TRUE(load("Icons_A/" + file).IsAbsent()) << file;
        EXPECT_TRUE(lacking(file, script.place)) << file;
    }
    EXPECT_THAT(answers, ElementsAre("early:none", "open:none"));

    // What the bundle holds, and a sprite load, which takes every asset, are not named.
    EXPECT_EQ(Load("Icons_A/Sword.prefab").As<GameObject>()->GetName(), "Sword");
    EXPECT_EQ(AssetManager::LoadTextFileStringSync("Icons_A/Notes.txt"), "notes");
    AssetManager::LoadSpritesAsset("Icons_A/Sword.prefab", [](const Value&) {});
    EXPECT_FALSE(WasLogged("Icons_A/Sword.prefab  =="));
    EXPECT_FALSE(WasLogged("Icons_A/Notes.txt  =="));
}

TEST_F(Assets, TextsLoadAtOnceAndOnlyScriptsAndJitTablesAreScrambled) {
    WriteAsset("LuaScript/Game/Main.lua", "\xEF\xBB\xBFreturn 1");
    WriteAsset("GameData/basedb_F/basedata/TDHero_json.json", "[2]");
    WriteAsset("Notes.txt", "three");
    // Asked before the start, when there is no manifest to look in: the result is null and a log
    // line, not an exception.
    EXPECT_EQ(AssetManager::LoadTextFileByteSync("Notes.txt"), nullptr);
    EXPECT_TRUE(WasLogged("AB配置文件Manifest还没加载！  Notes.txt"));
    StartResources();

    const auto text = [](const BytesPtr& bytes) { return std::string(AsText(Require(bytes))); };
    // Each path is paired with the plain text that the byte loader must give. The script loses its
    // byte order mark, the jit path finds the table written under basedata, and Notes.lua finds
    // Notes.txt.
    const std::pair<std::string, std::string> cases[] = {{"LuaScript/Game/Main.lua", "return 1"},
                                                         {"GameData/basedb_F/basedata_jit/TDHero_json.bytes", "[2]"},
                                                         {"GameData/basedb_F/basedata/TDHero_json.json", "[2]"},
                                                         {"Notes.lua", "three"}};
    for (const auto& [path, plain] : cases) {
        EXPECT_EQ(text(AssetManager::LoadTextFileByteSync(path)), plain);
        EXPECT_TRUE(AssetManager::HasAsset(path));
    }
    // These two loaders hand out the stored form, which is why the same table and script differ
    // here from the plain texts above.
    EXPECT_EQ(text(AssetManager::LoadTextBytes("GameData/basedb_F/basedata_jit/TDHero_json.bytes")), "\x01\x68\x07");
    EXPECT_EQ(AssetManager::LoadTextFileStringSync("LuaScript/Game/Main.lua"), "(?./(4zk");
    // Unlike the prefab load with the root in its path, a text asked for with the root is not
    // found.
    EXPECT_EQ(AssetManager::LoadTextFileStringSync("Assets/ResourcesData/Notes.txt"), std::nullopt);
    EXPECT_EQ(AssetManager::LoadTextFileByteSync("LuaScript/Missing.lua"), nullptr);
    // A synchronous load has to bring the dependencies along in the same call, since no frame runs
    // before the list is read.
    EXPECT_EQ(AssetManager::LoadAssetSync("Window.prefab")
                  .As<GameObject>()
                  ->GetComponent<ExtendAssetMono>()
                  ->assetList.at(0)
                  ->GetName(),
              "Panel");
    EXPECT_EQ(AssetManager::GetMD5WithString("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(Assets, ATableAndItsLanguageOverlaysShareABundleAndAName) {
    // The three files share the bundle GameData/basedb_A and the short name Hero, so only the
    // folder tells them apart. Each text is its folder's name, which exposes a mix-up at once.
    const auto pathIn = [](const std::string& folder) { return "GameData/basedb_A/" + folder + "/Hero.json"; };
    const std::string folders[] = {"ar", "basedata", "zh-CN"};
    for (const std::string& folder : folders) WriteAsset(pathIn(folder), folder);
    StartResources();
    for (const std::string& folder : folders) {
        EXPECT_EQ(AssetManager::LoadTextFileStringSync(pathIn(folder)), folder);
        EXPECT_EQ(Load(pathIn(folder)).ToString(), folder);
    }
    // A language without a file must give nothing, not the text of another folder that has the
    // same short name.
    EXPECT_EQ(AssetManager::LoadTextFileStringSync(pathIn("fr")), std::nullopt);
    EXPECT_EQ(OpenCount(), 1);
}

TEST_F(Assets, ASceneOnlyOpensItsBundleAndASpriteLoadGivesEveryAsset) {
    WriteAsset("City.scene", R"({"objects": []})");
    StartResources();
    // A scene is no asset that could be handed over, so the answer is absent although its bundle
    // is now open.
    EXPECT_TRUE(Load("City.scene").IsAbsent());
    EXPECT_EQ(OpenCount(), 1);

    // Common assets have to be announced before they are asked for; Lone is not, and is refused
    // below with an ArgumentError.
    CommonAssetManager::InitGameCommonAssets({"Icons_A/Sword.prefab"});
    std::vector<Value> sheets;
    const auto keep = [&](const Value& sheet) { sheets.push_back(sheet); };
    CommonAssetManager::LoadCommonSprites("Icons_A/Sword.prefab", keep, {}, 999);
    Step(5);
    // No Step follows, so this second answer must come from the list kept by the first load.
    CommonAssetManager::LoadCommonSprites("Icons_A/Sword.prefab", keep, {}, 999);
    ASSERT_EQ(sheets.size(), 2);
    // Icons_A holds Sword and Shield, hence 2, although only Sword was named.
    EXPECT_EQ(sheets[0].AsList()->size(), 2);
    EXPECT_EQ(sheets[0], sheets[1]);
    EXPECT_THROW(CommonAssetManager::LoadCommonAsset("Lone.prefab", keep), ArgumentError);
    // Shield is a new path, but its bundle is already registered through Sword, which is enough
    // for a KeyError.
    EXPECT_THROW(CommonAssetManager::AppendGameCommonAssets({"Icons_A/Small/Shield.prefab"}), KeyError);
}

TEST_F(Assets, ACommonAssetOutlivesItsLastUserByItsAliveTime) {
    StartResources();
    CommonAssetManager::InitGameCommonAssets({"Lone.prefab", "Unknown.prefab"});
    const struct {
        int aliveTime;
        bool isAskedAgain, isReleased;
    } cases[] = {{300, false, true}, {300, true, false}, {0, false, false}, {-1, false, false}};
    for (const auto& [aliveTime, isAskedAgain, isReleased] : cases) {
        CommonAssetManager::SetAssetAliveTime("Lone.prefab", aliveTime);
        const Handle<GameObject> lone = Load("Lone.prefab").As<GameObject>();
        Load("Window.prefab");
        // Ties Lone to Window, so that releasing Window takes away Lone's last user and starts its
        // alive time.
        ASSERT_TRUE(
            AssetManager::AddCustomLoadDependencies(TypeAB::AddRoot("Lone.prefab"), TypeAB::AddRoot("Window.prefab")));
        AssetManager::DestroyAsset("Window.prefab");

        engine::Engine::Current().Step(299);
        CommonAssetManager::CheckAssetDestroy();
        EXPECT_TRUE(lone);
        if (isAskedAgain) Load("Lone.prefab");
        engine::Engine::Current().Step(2);
        CommonAssetManager::CheckAssetDestroy();
        EXPECT_EQ(!lone, isReleased) << aliveTime << " " << isAskedAgain;
    }
}

TEST_F(Assets, ADependencyWithoutARecordIsAnsweredWithNothing) {
    // Packs and starts in separate steps, because the list of records has to be changed in
    // between.
    Packer({.contentFolder = content.Path()}).WritePackage(package.Path());
    Serialization list = Serialization::Parse(package.Read("Resources/Version.txt"));
    // Drops only Panel's record; Window keeps its own and still names Panel as a dependency.
    std::erase_if(list.abList, [](const auto& entry) { return entry->pathName.ends_with("Panel.prefab"); });
    WriteResource("Version.txt", list.ToJson());
    StartClient();

    EXPECT_TRUE(Load("Window.prefab").IsAbsent());
    EXPECT_TRUE(AssetManager::LoadAssetSync("Window.prefab").IsAbsent());
    // The failed loads must not leave Window's own bundle open behind them.
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(Assets, LooseBundlesAreOpenedOutOfTheAssetPack) {
    // Has to be written before the start, since it decides where the bundles go: into abPack1.pack
    // instead of a folder of single files.
    content.Write("pack.json", R"({"loose": ["Assets/"], "assetPack": true})");
    StartResources();
    EXPECT_FALSE(package.Has("StreamingAssets/ABAsset"));
    EXPECT_TRUE(WasLogged("Find packPathVO , assetPack:" + package.Path("abPack1.pack")));
    EXPECT_EQ(Load("Window.prefab").As<GameObject>()->GetName(), "Window");
    EXPECT_FALSE(AssetManager::LoadAssetSync("Lone.prefab").IsAbsent());
}

TEST_F(Assets, AnUnreadableManifestStopsTheStartWithAnAlertThatRestarts) {
    // Starts without packing anything, so there is no manifest to read.
    client.Start();
    EXPECT_FALSE(client.IsStarted());
    EXPECT_EQ(client.alert->button, "ok");
    client.alert->click();
    EXPECT_THAT(client.calls, ElementsAre("RestartGame"));
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("加载ABAsset 失败")));
}

TEST_F(Assets, ShadersAreFoundByName) {
    auto* assets = Spawn<ExtendAssetMono>();
    engine::Shader* shader = engine::Shader::Find("UI/HSV");
    // The list mixes a game object with a shader; the lookup built by Init covers the shaders
    // alone.
    assets->assetList = {assets->GetGameObject(), shader};
    assets->Init();
    EXPECT_EQ(ExtendAssetMono::instance->GetShader("UI/HSV"), shader);
    EXPECT_EQ(assets->GetShader("Object"), nullptr);
    assets->assetList.push_back(shader);
    // A shader listed twice would make its name ambiguous, so Init throws.
    EXPECT_THROW(assets->Init(), KeyError);
}

TEST_F(Assets, WithoutBundlesTheyComeFromThePackagedResources) {
    WriteResource("Window.prefab", TemplateUsing({"Panel.prefab"}));
    WriteResource("Panel.prefab", "{}");
    LoadResources loader;
    const Value window = loader.LoadResource(TypeAB::AddRoot("Window.prefab"), Note(), "a");
    EXPECT_TRUE(window.As<GameObject>()->GetComponent<ExtendAssetMono>()->assetList.at(0));
    loader.LoadResource(TypeAB::AddRoot("City.scene"), Note(), "b");
    loader.LoadResource(TypeAB::AddRoot("Missing.prefab"), Note(), "c");
    // The scene is answered with nothing, while the missing prefab gets no answer at all. Two
    // loads miss their file, yet a single error is expected.
    EXPECT_THAT(answers, ElementsAre("a:Window", "b:none"));
    EXPECT_THAT(*loader.LoadSpriteResource(TypeAB::AddRoot("Missing.png")).AsList(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("找不到资源==Missing")));
}

}  // namespace
}  // namespace zorva
