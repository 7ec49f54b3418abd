#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorva {

/// The scripts' table of the languages that a player can choose, each row naming its folder as its "dataName".
constexpr char LanguageTablePath[] = "Assets/ResourcesData/GameData/basedb_A/basedata/LanguageChange.json";

/// What each language of a content folder lacks of the others: a module file, a key, or the comma after a key, and a
/// folder or a row of the language table that has no partner. One message for each, which begins with its file, and
/// with its line where there is one. `texts` are the content's files by path; only its modules' language files and
/// the language table are read. The client reads a file that one language lacks as no text at all, and a key that it
/// lacks as the key itself, so each of these shows on screen in one language only.
std::vector<std::string> CompareLanguages(const std::map<std::string, std::string>& texts);

}  // namespace zorva
