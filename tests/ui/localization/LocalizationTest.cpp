/*
 * Tests how language files are parsed, how parameters fill the texts, and how labels and cameras
 * follow a change of language, partly from C++ and partly through Lua. The manager is a single
 * instance that outlives a test, so the fixture sets the language back at the end. Tests put in
 * file content by replacing a table's load function, and the table reads it at the first lookup. A
 * language switch drops the tables, so content has to be given again after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Text.h"
#include "core/events/EventManager.h"
#include "engine/device/Console.h"
#include "engine/device/Preferences.h"
#include "engine/render/Camera.h"
#include "tests/scripting/support/ScriptTest.h"
#include "ui/localization/LanguageTransCamera.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/localization/XUILocalize.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;

// Keeps what would be drawn, whichever of the two hooks delivers it.
struct Label : XUILocalize {
    void ShowValue(const std::string& value) override { shown = value; }
    void ShowText(const std::string& text) override { shown = text; }

    std::string shown;
};

class LocalizationTest : public testing::ScriptTest {
protected:
    LocalizationTest() { RegisterLocalizationTypes(); }
    // Handlers that tests add refer to the fixture and to local variables that are gone by now.
    // ChangeLg announces events, so the event manager is set up anew before it.
    ~LocalizationTest() override {
        EventManager::instance().Init();
        manager.ChangeLg("zh-CN");
    }

    /// Makes this the content of the module "Ui" in the current language.
    XLocalization& GiveModule(std::optional<std::string> content) {
        // Drops the table of an earlier call, which would otherwise come back with its old content
        // already read.
        manager.ClearText("Ui.txt");
        XLocalization& table = *manager.GetModuleLocal("Ui");
        // Set before the first lookup, as that is when the content is loaded. The content is
        // captured by value because the function is called after this method returns. No content
        // gives null, like a file that can't be found.
        table.loadFunction = [content](const std::string&) { return content ? MakeBytes(ToBytes(*content)) : nullptr; };
        return table;
    }

    XLocalizationManager& manager = XLocalizationManager::instance();
};

TEST_F(LocalizationTest, TheNormalFormCutsAtTheFirstCommaOnly) {
    // The leading tab is no part of the key "comma", but the leading space of " pad" is. The
    // header row is no entry, so "Key" gives itself and not "English". Of two equal keys the later
    // wins, and the line "tap Mobile" replaces the text of "tap" even though it is empty.
    XLocalization& table = GiveModule(
        "Key,English\r\n\tcomma,a, \"b\"\r\n\r\n pad,x\n中,文\\n字\nempty,\nbare\ntwice,1\ntwice,2\ntap,click\ntap "
        "Mobile,");
    const std::pair<const char*, const char*> cases[] = {
        {"comma", "a, \"b\""}, {" pad", "x"},  {"中", "文\n字"}, {"empty", ""},
        {"bare", "bare"},      {"twice", "2"}, {"tap", ""},      {"Key", "Key"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(table.Get(key), text) << key;
    // With no file at all there is no value, unlike an unknown key in a file, which gives the key.
    EXPECT_FALSE(GiveModule(std::nullopt).Get("comma"));
}

TEST_F(LocalizationTest, RepeatedKeysAreLoggedOnceForEachFileWithTheirCount) {
    // Lines wait in the console until they are delivered. The log grows through the test, so the
    // counts below are running totals.
    const auto lines = [this] {
        engine::Console::DeliverPending();
        return std::ranges::count_if(logged, [](const std::string& line) { return Contains(line, "already present"); });
    };
    std::string repeated = "Key,English\n";
    // 100000 lines share ten keys, so 99990 are repeats. The first repeated key is k0, and the
    // last line for k3 has the number 99993.
    for (int i = 0; i < 100'000; ++i) repeated += fmt::format("k{},{}\n", i % 10, i);
    EXPECT_EQ(GiveModule(repeated).Get("k3"), "99993");
    EXPECT_EQ(lines(), 1);
    EXPECT_TRUE(WasLogged("Localization key 'k0' is already present (99990 keys repeated)"));
    GiveModule("Key,English\nonce,1\ntwice,1\ntwice,2\n").Get("once");
    EXPECT_EQ(lines(), 2);
    EXPECT_TRUE(logged.back().ends_with("Localization key 'twice' is already present")) << logged.back();
    GiveModule("Key,English\nonce,1\n").Get("once");
    EXPECT_EQ(lines(), 2);
}

TEST_F(LocalizationTest, TheKeyValueFormAnnouncesItselfAndSurvivesBeingDropped) {
    // The handler drops the tables while Get is still reading one, so the lookup must finish
    // without relying on the manager's copy.
    EventManager::instance().AddHandler("CHANGE_LANGUAGE", [this] { manager.ClearAllText(); });
    // The commented line gives no entry. The doubled sign counts as one separator, later ones stay
    // in the text, and the spaces around the text go.
    EXPECT_EQ(GiveModule("// a = no\n a == x = y\\nz \nb=\n").Get("a"), "x = y\nz");
    EXPECT_TRUE(manager.mLocalDice.empty());
    EXPECT_EQ(engine::Preferences::GetString("Language", ""), "English");
}

TEST_F(LocalizationTest, ParametersFillPlaceholdersInTheOrderOfTheirValues) {
    GiveModule("Key,English\nbuilt,[&0&] x [&1&]: [&1&] [&2&] [&3&]");
    const Value text = RunLua(R"(
        Data.BaseDataManager = {getBaseDataLO = function(self, name, id) return {title = name .. id} end}
        return GameFrameWork.XLocalizationManager.instance:GetValue("a/Ui.txt", "built", {{5}, {1, 2}, {"Hall", 7, "title"}, 9, {0.5}})
    )");
    // Values are numbered as they are found: {5} is 0, the field of Hall 7 is 1 and {0.5} is 2.
    // The pair {1, 2} and the bare 9 give no value and take no number, so placeholder 3 stays.
    EXPECT_EQ(text.AsText(), "5 x Hall7: Hall7 0.5 [&3&]");
    // As when a script's value was nil: the text shows the placeholder, and the log names it.
    engine::Console::DeliverPending();
    EXPECT_TRUE(WasLogged("the text \"built\" of a/Ui.txt was given no value for [&3&]"));
    // With four values for four placeholders the log must not grow.
    const size_t before = logged.size();
    RunLua(R"(return GameFrameWork.XLocalizationManager.instance:GetValue("Ui.txt", "built", {{1}, {2}, {3}, {4}}))");
    engine::Console::DeliverPending();
    EXPECT_EQ(logged.size(), before);
}

TEST_F(LocalizationTest, ScriptsGetValuesAppendedToTheirOwnLists) {
    // Hall 8 has no record and becomes an empty text, while {} adds nothing. ReplaceTextByArr adds
    // its records after the earlier one and then turns the whole list into texts, so "earlier"
    // appears as well. That makes three records, and index 1, counted from 0, is the one with the
    // key "title".
    const Value joined = RunLua(R"(
        Data.BaseDataManager = {getBaseDataLO = function(self, name, id) return id == "7" and {title = name} or nil end}
        local manager, texts, records = GameFrameWork.XLocalizationManager.instance, ArrayList(), ArrayList()
        manager:ParseText({{1}, {"Hall", 8, "title"}}, texts)
        records:Add(GameFrameWork.LocationParmVO("", "", "", "earlier"))
        manager:ReplaceTextByArr({{"Hall", 7, "title"}, {}, {2}}, texts, records)
        return table.concat(totable(texts), "|") .. " " .. records.Count .. records[1].tableKey
    )");
    EXPECT_EQ(joined.AsText(), "1||earlier|Hall|2 3title");
}

TEST_F(LocalizationTest, ASwitchDropsTheTablesBeforeItIsAnnounced) {
    std::vector<std::string> heard;
    // The handlers are added in the reverse of the expected order, so the order heard comes from
    // ChangeLg and not from here.
    for (const char* event : {"CHANGE_LANGUAGE", "BEFORE_ON_LOCALIZE"}) {
        EventManager::instance().AddHandler(event, [&, event] {
            heard.push_back(fmt::format("{} {} {}", event, manager.mLocalDice.size(), manager.isImageOpt));
        });
    }
    // Makes a table first, so that the size 0 heard below proves it was dropped.
    manager.GetModuleLocal("Ui");
    manager.ChangeLg("ar");
    EXPECT_THAT(heard, ElementsAre("BEFORE_ON_LOCALIZE 0 true", "CHANGE_LANGUAGE 0 true"));

    manager.GetModuleLocal("shop/Ui.txt");
    // The name lacks its ending ".txt", so it matches no table and the one just made stays.
    manager.ClearText("shop/Ui");
    EXPECT_THAT(manager.mLocalDice.Keys(), ElementsAre("GameData/language_F/ar/shop/Ui.txt"));
}

TEST_F(LocalizationTest, PackagedTextsFallBackToEnglish) {
    // The key is looked up with "_en" added, and when that is missing too, the lengthened key is
    // the result.
    WriteResource("PreLanguage/Language.txt", "Key,English\nloading_en,Loading");
    EXPECT_EQ(manager.GetResourcesLanguage("loading"), "Loading");
    EXPECT_EQ(manager.GetResourcesLanguage("other"), "other_en");
}

TEST_F(LocalizationTest, ALabelRefillsItsParametersInTheNewLanguageWhenEnabledAgain) {
    GiveModule("Key,English\ngold,[&0&] 金 [&1&]\nblank,");
    auto* label = Spawn<Label>();
    SetGlobal("label", label);
    Step();
    // The label keeps the Lua table itself, not a copy of its number, which is why a later change
    // to amount reaches it. Passing nil afterwards leaves the parameters as they were.
    RunLua(
        "amount = {3}; label.fileName = 'Ui'; label:ChangeKeyAndReplace('gold', {amount}); "
        "label:ReplaceTextLabel(nil)");
    EXPECT_EQ(label->shown, "3 金 [&1&]");

    manager.ChangeLg("en");
    // Has to follow ChangeLg, which drops the tables.
    GiveModule("Key,English\ngold,[&0&] gold\nblank,");
    RunLua("amount[1] = 4; label.enabled = false");
    // Neither the switch nor the new amount shows until the label is enabled again.
    EXPECT_EQ(label->shown, "3 金 [&1&]");
    label->SetEnabled(true);
    EXPECT_EQ(label->shown, "4 gold");
    label->Text("blank");
    // An empty text is treated like a missing one, and the label shows the module and key.
    EXPECT_EQ(label->shown, "missing!_Ui_blank");
}

TEST_F(LocalizationTest, ACameraIsMirroredWhileTheLanguageIsArabic) {
    auto* camera = Spawn<engine::Camera>();
    camera->GetGameObject()->AddComponent<LanguageTransCamera>();
    std::vector<bool> mirrored;
    // "ar" comes twice to show that mirroring is set and not toggled: a toggle would turn the
    // image back the second time.
    for (const char* language : {"en", "ar", "ar", "en"}) {
        manager.ChangeLg(language);
        Step(2);
        // The point lies to the right of the camera's axis, so it falls in the right half of the
        // view, above 0.5, and in the left half when mirrored.
        mirrored.push_back(camera->WorldToViewportPoint({1, 0, 5}).x < 0.5f);
    }
    EXPECT_THAT(mirrored, ElementsAre(false, true, true, false));
}

}  // namespace
}  // namespace zorva
