/*
 * Checks which faults are found in a language file's bytes, and which paths count as language
 * files at all. Both tests walk a table of cases, and a failure prints the case's description or
 * path. The first feeds literal bytes to CheckLanguageFile and compares the start of each message,
 * line number included; the second expects LanguageFileAt to give a kind, or nothing for other
 * files.
 */
#include <gmock/gmock.h>

#include "tools/pack/LanguageCheck.h"

namespace zorva {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

struct Case {
    const char* what;
    std::string_view file;
    // An empty list demands that the file has no fault at all.
    std::vector<std::string> faults;  ///< How each message begins.
    LanguageFile kind = LanguageFile::Module;
};

TEST(LanguageCheck, NamesTheLinesThatTheClientWouldSkipOrReplace) {
    const Case cases[] = {
        {"what the client reads as its writer meant",
         "\xEF\xBB\xBFKEY,Text\r\n// Lobby\r\n\r\n   \r\n\tpad,x\r\n pad,y\r\nhint,Drag a card, then tap.\r\nempty,\r\n"
         "tap,a\r\ntap Mobile,b\r\nline\\nfeed,c\r\n// a,b\r\n",
         {}},
        {"a missing comma", "KEY,Text\nok,1\ntitle Honey Guard\n", {"line 3: no comma after the key"}},
        {"an empty key", "KEY,Text\n,Honey Guard\n", {"line 2: the key before the comma is empty"}},
        {"a key given twice, counted by line ends of both kinds",
         "KEY,Text\r\ntitle,A\r\n\r\nother,B\r\ntitle,C\r\n",
         {"line 5: the key \"title\" is given on line 2 already"}},
        {"lines that end at carriage returns", "KEY,Text\rok,1\r\rbad\r", {"line 4: no comma"}},
        {"every fault of a file",
         "KEY,Text\na\nb,1\n,2\nb,3\nb,4\n",
         {"line 2: no comma", "line 4: the key before", "line 5: the key \"b\" is given on line 3",
          "line 6: the key \"b\" is given on line 3"}},
        {"a key that holds a line feed",
         "KEY,Text\nline\\nfeed,c\nline\\nfeed,d\n",
         {"line 3: the key \"line\\nfeed\" is given on line 2"}},
        {"an empty file", "", {}},
        {"a header alone", "KEY,Text\n", {}},
        {"lines \"key = value\" after a first line without a comma",
         "// Lobby\n a = x \nb=\ntitle,Honey Guard\n = y\na = z\n\nc = 1 = 2\n",
         {"line 3: not \"key = value\"", "line 4: not \"key = value\"", "line 5: the key before the \"=\" is empty",
          "line 6: the key \"a\" is given on line 2"}},
        {"a header that lost its comma",
         "KEYText\ntitle,Honey Guard\n",
         {"line 1: not \"key = value\"", "line 2: not \"key = value\""}},
        {"a packaged file, which is never read again",
         "KEYText\nloading_en,Loading\n",
         {"line 1: no comma after the first field"},
         LanguageFile::Packaged},
        {"a packaged file of the usual form",
         "KEY,Text\nloading_en,Loading\nloading_ar\n",
         {"line 3: no comma"},
         LanguageFile::Packaged},
    };
    for (const Case& each : cases) {
        std::vector<::testing::Matcher<std::string>> faults;
        for (const std::string& fault : each.faults) faults.push_back(StartsWith(fault));
        // Compares the number and order of the messages too, so an extra fault fails the case as a
        // lacking one does.
        EXPECT_THAT(CheckLanguageFile(AsBytes(each.file), each.kind), ElementsAreArray(faults)) << each.what;
    }
}

// A module is a .txt file at any depth below a language's folder, while the packaged file is known
// by its full name, so "Language.txt.import" and "Other.txt" beside it are not.
TEST(LanguageCheck, KnowsTheFilesThatTheClientReadsAsLanguageFiles) {
    const std::pair<const char*, std::optional<LanguageFile>> cases[] = {
        {"Assets/ResourcesData/GameData/language_F/en/Lobby.txt", LanguageFile::Module},
        {"Assets/ResourcesData/GameData/language_F/en/shop/Ui.txt", LanguageFile::Module},
        {"Assets/ResourcesData/GameData/language_F/en/Lobby.json", std::nullopt},
        {"Assets/ResourcesData/GameData/basedb_F/basedata/Hero.txt", std::nullopt},
        {"Resources/PreLanguage/Language.txt", LanguageFile::Packaged},
        {"Resources/PreLanguage/Language.bytes", LanguageFile::Packaged},
        {"Resources/PreLanguage/Language.txt.import", std::nullopt},
        {"Resources/PreLanguage/Other.txt", std::nullopt},
        {"Resources/Language.txt", std::nullopt},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(LanguageFileAt(path), kind) << path;
}

}  // namespace
}  // namespace zorva
