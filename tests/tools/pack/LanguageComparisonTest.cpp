/*
 * Checks the warnings that CompareLanguages gives for a set of language files held in memory, as a
 * map from path to text. The first test compares the languages with each other, key by key and
 * file by file; the second compares their folders with the rows of the language table, which Table
 * builds. Expected warnings are given by their beginnings, but their number and order must match
 * exactly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/pack/LanguageComparison.h"

namespace zorva {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

using Texts = std::map<std::string, std::string>;

// The folder right below this one names the language, and the rest of the path names the module,
// so "en/shop/Ui.txt" and "fr/shop/Ui.txt" are the same module in two languages.
const std::string Root = "Assets/ResourcesData/GameData/language_F/";

struct Case {
    const char* what;
    // Path to content. No file is written to disk.
    Texts texts;
    std::vector<std::string> warnings;  ///< How each begins, in order.
};

// Gives a language table with one row for each folder, in the order given and with ids from 1.
// Each row has a line of its own after the opening line, so the row with id n stands on line n +
// 1, which the expected messages rely on.
std::string Table(std::initializer_list<const char*> folders) {
    std::string rows;
    int id = 0;
    for (const char* folder : folders) {
        // The comma goes before the line break of every row but the first, so that none trails
        // after the last row, which JSON forbids.
        rows +=
            fmt::format("{}\n  \"{}\": {{\"id\": {}, \"dataName\": \"{}\"}}", id ? "," : "", id + 1, id + 1, folder);
        ++id;
    }
    return "{\"key\": \"id\", \"data\": {" + rows + "\n}}\n";
}

TEST(LanguageComparison, NamesWhatOneLanguageLacksOfAnother) {
    const std::string en = Root + "en/Lobby.txt";
    const std::string fr = Root + "fr/Lobby.txt";
    const std::string zh = Root + "zh-CN/Lobby.txt";
    const std::string lobby = "KEY,Text\ntitle,Honey Guard\nwelcome,Welcome back, [&0&]!\n";
    // A gap gives one warning, not one from each side. With three languages, a key that one lacks
    // is reported at the file that lacks it; a key that only one has is reported at its own line
    // there. With two languages both would apply, and the second form is expected. A module file
    // that is lacking altogether gives a warning for the file and none for its keys.
    const Case cases[] = {
        {"languages that agree, whatever the form and order of their lines",
         {{en, lobby + "title Mobile,Guard\n"},
          {fr, "KEY,Text\r\n\r\n\ttitle Mobile,Garde\r\nwelcome,Bon retour, [&0&] !\r\ntitle,Garde du miel\r\n"},
          {zh, "// Lobby\ntitle = 蜂蜜守卫\nwelcome = 欢迎回来\ntitle Mobile = 守卫\n"},
          {Root + "Stray.txt", "KEY,Text\nstray,In no language\n"},
          {Root + "en/shop/Ui.txt", "KEY,Text\nbuy,Buy\n"},
          {Root + "fr/shop/Ui.txt", "KEY,Text\nbuy,Acheter\n"},
          {Root + "zh-CN/shop/Ui.txt", "KEY,Text\nbuy,买\n"}},
         {}},
        {"a key that one of three lacks",
         {{en, lobby}, {fr, "KEY,Text\nwelcome,Bon retour, [&0&] !\n"}, {zh, lobby}},
         {fr + ": no key \"title\", which " + en + " has on line 2, so the client shows the key in its place"}},
        {"a key that only one of three has, named at its line",
         {{en, lobby + "bonus,Bonus\n"}, {fr, lobby}, {zh, lobby}},
         {en + ": line 4: the key \"bonus\" is in no other language (not in fr, zh-CN)"}},
        {"a key that only one of two has: one warning, not two",
         {{en, lobby}, {fr, "KEY,Text\ntitle,Garde du miel\n"}},
         {en + ": line 3: the key \"welcome\" is in no other language (not in fr)"}},
        {"the comma after a key lost in a line whose text holds one",
         {{en, lobby}, {fr, "KEY,Text\ntitle,Garde du miel\nwelcome Bon retour, [&0&] !\n"}, {zh, lobby}},
         {fr + ": line 3: no comma after the key \"welcome\", so the client reads the key \"welcome Bon retour\" and "
               "shows \"welcome\" in place of its text"}},
        {"the same comma lost in two languages",
         {{en, "KEY,Text\ntitle,Honey Guard\nwelcome Welcome back, [&0&]!\n"},
          {fr, "KEY,Text\ntitle,Garde du miel\nwelcome Bon retour, [&0&] !\n"},
          {zh, lobby}},
         {en + ": line 3: no comma after the key \"welcome\"", fr + ": line 3: no comma after the key \"welcome\""}},
        {"a longer key of a language that has the shorter one too is no lost comma",
         {{en, lobby + "title short,Guard\n"}, {fr, lobby}},
         {en + ": line 4: the key \"title short\" is in no other language"}},
        {"a key's Mobile twin serves for the key, in one language as in another",
         {{en, lobby + "title Mobile,Guard\n"},
          {fr, "KEY,Text\ntitle Mobile,Garde\nwelcome,Bon retour, [&0&] !\n"},
          {zh, lobby}},
         {}},
        {"a key that one language lacks with its Mobile twin",
         {{en, lobby + "title Mobile,Guard\n"}, {fr, "KEY,Text\nwelcome,Bon retour, [&0&] !\n"}},
         {en + ": line 2: the key \"title\" is in no other language (not in fr)"}},
        {"a key that holds a line feed",
         {{en, lobby + "two\\nlines,A\n"}, {fr, lobby}},
         {en + ": line 4: the key \"two\\nlines\" is in no other language"}},
        {"a module file that one language lacks, and no word on its keys",
         {{en, lobby},
          {Root + "en/Shop.txt", "KEY,Text\nbuy,Buy\n"},
          {fr, lobby},
          {zh, lobby},
          {Root + "zh-CN/Shop.txt", "KEY,Text\nbuy,买\n"}},
         {Root + "fr/Shop.txt: there is no such file, though " + Root + "en/Shop.txt has one"}},
        {"a module of a subfolder",
         {{en, lobby}, {fr, lobby}, {Root + "fr/shop/Ui.txt", "KEY,Text\nbuy,Acheter\n"}},
         {Root + "en/shop/Ui.txt: there is no such file, though " + Root + "fr/shop/Ui.txt has one"}},
    };
    for (const Case& each : cases) {
        std::vector<::testing::Matcher<std::string>> warnings;
        for (const std::string& warning : each.warnings) warnings.push_back(StartsWith(warning));
        // Warnings of several files are expected in the order of their paths, such as en before
        // fr.
        EXPECT_THAT(CompareLanguages(each.texts), ElementsAreArray(warnings)) << each.what;
    }
}

TEST(LanguageComparison, NamesAFolderWithoutItsRowOfTheLanguageTableAndARowWithoutItsFolder) {
    const std::string lobby = "KEY,Text\ntitle,Honey Guard\n";
    // Both languages hold the same key, so that the comparison of keys adds no warning and what
    // remains comes from the table.
    const Texts languages = {{Root + "en/Lobby.txt", lobby}, {Root + "fr/Lobby.txt", lobby}};
    const std::string folderless = fmt::format(
        "{}: line 3: the row of the dataName \"de\" has no folder {}de, so the client shows no text in its language",
        LanguageTablePath, Root);
    // Names the folder without a line, as there is no row to point at.
    const std::string rowless =
        fmt::format("{}fr: no row of {} has the dataName \"fr\", so the client never chooses this language", Root,
                    LanguageTablePath);
    const Case cases[] = {
        {"a row for each folder", {{LanguageTablePath, Table({"en", "fr"})}}, {}},
        {"no table: no rows to compare with", {}, {}},
        {"a folder without its row", {{LanguageTablePath, Table({"en"})}}, {rowless}},
        {"a row without its folder", {{LanguageTablePath, Table({"en", "de", "fr"})}}, {folderless}},
        {"a table that can't be read",
         {{LanguageTablePath, "{\"data\": [{\"dataName\": 1}]}"}},
         {LanguageTablePath + std::string(": its rows can't be read: ")}},
    };
    for (const Case& each : cases) {
        // A fresh copy for each case, so that one case's table can't reach the next, and the case
        // without a table has none.
        Texts texts = languages;
        texts.insert(each.texts.begin(), each.texts.end());
        std::vector<::testing::Matcher<std::string>> warnings;
        for (const std::string& warning : each.warnings) warnings.push_back(StartsWith(warning));
        EXPECT_THAT(CompareLanguages(texts), ElementsAreArray(warnings)) << each.what;
    }
}

}  // namespace
}  // namespace zorva
