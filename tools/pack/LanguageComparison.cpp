/*
 * Compares the languages of a content folder with each other and with the table that offers them.
 * The constructor sorts the module files by language and by path within the language, keeping the
 * keys and their lines but not the texts. Run then takes each module once across all languages,
 * first for missing files and then for missing keys, and ends with the table. All steps append to
 * one list of warnings, which Run moves out, so an object serves for one run.
 */
#include "tools/pack/LanguageComparison.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/PathData.h"
#include "engine/assets/StrictJson.h"
#include "tools/pack/LanguageCheck.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva {
namespace {

// One language's file of a module: its full path, for the messages, and its keys with the line
// that first gives each.
struct Module {
    std::string path;
    std::map<std::string, size_t> keys;
};

std::string Shown(std::string_view key) {
    return ReplaceAll(key, "\n", "\\n");
}

class Comparison {
public:
    explicit Comparison(const std::map<std::string, std::string>& texts)
        : root(fmt::format("{}/{}{}", PathData::URL_RESOURCES, XLocalizationTextPath::LgFatherFolder,
                           XLocalizationTextPath::LanguagesFolder)) {
        for (const auto& [path, text] : texts) {
            if (LanguageFileAt(path) != LanguageFile::Module) continue;
            // The cut is in range because a Module path starts with this same root. If
            // "English/UI/Shop.txt" remains, the language is "English" and the module
            // "UI/Shop.txt", which is the name that other languages' files are matched by.
            const std::string_view within = std::string_view(path).substr(root.size());
            const size_t slash = within.find('/');
            if (slash == std::string_view::npos) continue;  // No language's.
            languages[std::string(within.substr(0, slash))][std::string(within.substr(slash + 1))] = {
                path, LanguageKeys(AsBytes(text))};
        }
        if (const auto found = texts.find(LanguageTablePath); found != texts.end()) table = found->second;
    }

    std::vector<std::string> Run() {
        std::set<std::string> names;
        for (const auto& [language, modules] : languages) {
            for (const auto& [name, module] : modules) names.insert(name);
        }
        for (const std::string& name : names) CompareModule(name);
        if (table) CompareTable(*table);
        return std::move(warnings);
    }

private:
    void CompareModule(const std::string& name) {
        std::vector<std::string> having;
        for (const auto& [language, modules] : languages) {
            if (modules.contains(name)) having.push_back(language);
        }
        // There is at least one language here, since the names were collected from the languages'
        // own modules.
        const Module& first = At(having.front(), name);
        for (const auto& [language, modules] : languages) {
            if (modules.contains(name)) continue;
            Warn(root + language + "/" + name, {},
                 fmt::format("there is no such file, though {} has one, so this language shows no text of it",
                             first.path));
        }
        // With one holder there is nothing to compare, and the others were already told that the
        // file is missing.
        if (having.size() > 1) CompareKeys(name, having);
    }

    // Works in three passes: who gives which text, which keys come from a lost comma, and what is
    // then still lacking. The second must precede the third, or one lost comma would be reported
    // both as a stray key and as a missing one.
    void CompareKeys(const std::string& name, const std::vector<std::string>& having) {
        // By the text that a key asks for, the languages that give it, and the first key that does.
        std::map<std::string, std::pair<std::vector<std::string>, std::string>> holders;
        for (const std::string& language : having) {
            for (const auto& [key, line] : At(language, name).keys) {
                auto& [holding, first] = holders[AskedFor(key)];
                // Set by the first language that holds the text, so the key is sure to be found in
                // the file of `holding.front()` when its line is looked up below.
                if (holding.empty()) first = key;
                // Languages are walked one after another, so comparing with the last one is enough
                // to count a language once when it gives both "Buy" and "Buy Mobile".
                if (holding.empty() || holding.back() != language) holding.push_back(language);
            }
        }
        // By language, the keys that it meant but lost the comma after.
        std::map<std::string, std::set<std::string>> meantKeys;
        std::set<std::string> misread;
        for (const std::string& language : having) {
            const Module& module = At(language, name);
            for (const auto& [key, line] : module.keys) {
                // A key that every language gives is no accident of one line, so it is not
                // examined for a lost comma.
                if (holders.at(AskedFor(key)).first.size() == having.size()) continue;
                const std::optional<std::string> meant = MeantKey(language, name, having, key);
                if (!meant) continue;
                // If English has the key "Shop Title" and German reads "Shop Title Laden", German
                // is noted as meaning "Shop Title", and "Shop Title Laden" as misread. The last
                // pass then reports neither of the two for German.
                meantKeys[language].insert(AskedFor(*meant));
                misread.insert(AskedFor(key));
                Warn(module.path, line,
                     fmt::format("no comma after the key \"{}\", so the client reads the key \"{}\" and shows \"{}\" "
                                 "in place of its text",
                                 Shown(*meant), Shown(key), Shown(*meant)));
            }
        }
        for (const auto& [asked, held] : holders) {
            const auto& [holding, key] = held;
            if (misread.contains(asked)) continue;
            std::vector<std::string> lacking;
            for (const std::string& language : having) {
                if (std::ranges::find(holding, language) == holding.end() && !meantKeys[language].contains(asked))
                    lacking.push_back(language);
            }
            if (lacking.empty()) continue;
            const Module& holder = At(holding.front(), name);
            // A text that a single language gives is reported once, at that language's line,
            // instead of once for each of the others: with five languages that is one warning, not
            // four.
            if (holding.size() == 1) {
                Warn(
                    holder.path, holder.keys.at(key),
                    fmt::format("the key \"{}\" is in no other language (not in {})", Shown(key), Join(lacking, ", ")));
                continue;
            }
            for (const std::string& language : lacking) {
                Warn(At(language, name).path, {},
                     fmt::format("no key \"{}\", which {} has on line {}, so the client shows the key in its place",
                                 Shown(key), holder.path, holder.keys.at(key)));
            }
        }
    }

    /// The key whose text a key gives: the client asks for a key's " Mobile" twin first, so that either serves.
    static std::string AskedFor(const std::string& key) {
        constexpr std::string_view twin = " Mobile";
        return key.ends_with(twin) ? key.substr(0, key.size() - twin.size()) : key;
    }

    /// The key of another language that this key of a line begins with, followed by a space and more, when this
    /// language lacks it: the line lost the comma after that key, and its text begins after the space.
    std::optional<std::string> MeantKey(const std::string& language, const std::string& name,
                                        const std::vector<std::string>& having, const std::string& key) const {
        // Tries the longest beginning first: "A B C" is tested as "A B" and then as "A". Stopping
        // at position 0 avoids an empty key and keeps `space - 1` from wrapping around.
        for (size_t space = key.rfind(' '); space != std::string::npos && space > 0;
             space = key.rfind(' ', space - 1)) {
            const std::string meant = key.substr(0, space);
            // A space at the very end has no text after it. A beginning that this language already
            // gives did not lose its comma; this also spares "Buy Mobile", since Has finds that
            // very key when asked for "Buy".
            if (space + 1 == key.size() || Has(language, name, meant)) continue;
            if (std::ranges::any_of(having, [&](const std::string& other) { return Has(other, name, meant); }))
                return meant;
        }
        return std::nullopt;
    }

    void CompareTable(const std::string& text) {
        std::set<std::string> named;
        try {
            const JSONNode rows = engine::ParseStrictJson(text);
            for (const JSONNode& row : engine::ExpectObject(rows)["data"].Values()) {
                const std::string folder = engine::ExpectText(engine::ExpectObject(row)["dataName"]);
                named.insert(folder);
                if (languages.contains(folder)) continue;
                Warn(LanguageTablePath, LineNaming(text, folder),
                     fmt::format("the row of the dataName \"{}\" has no folder {}{}, so the client shows no text in "
                                 "its language",
                                 folder, root, folder));
            }
        } catch (const Error& error) {
            // Leaves before the second comparison: with the rows only partly read, languages named
            // further down would be reported as having no row. Warnings from the rows before the
            // error stay.
            return Warn(LanguageTablePath, {}, fmt::format("its rows can't be read: {}", error.what()));
        }
        for (const auto& [language, modules] : languages) {
            if (named.contains(language)) continue;
            Warn(root + language, {},
                 fmt::format("no row of {} has the dataName \"{}\", so the client never chooses this language",
                             LanguageTablePath, language));
        }
    }

    /// The line that gives the folder as its dataName, as the sample's tables are written.
    static std::optional<size_t> LineNaming(std::string_view text, std::string_view folder) {
        const std::string quoted = fmt::format("\"{}\"", folder);
        size_t number = 1;
        // The last line needs no line break: its end is then the text's size, and the next start
        // lies beyond it, which ends the loop.
        for (size_t start = 0; start <= text.size(); ++number) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            // The quotes keep "EN" from matching "EN_US". The name must stand on the same line as
            // "dataName" and after it; otherwise no line is found and the warning goes without
            // one.
            if (const size_t at = line.find("\"dataName\"");
                at != std::string_view::npos && Contains(line.substr(at), quoted))
                return number;
            start = end + 1;
        }
        return std::nullopt;
    }

    // Throws if the language has no such module, so callers pass only languages that were found to
    // have it.
    const Module& At(const std::string& language, const std::string& name) const {
        return languages.at(language).at(name);
    }

    /// Whether the language gives the text of the key, under it or under its " Mobile" twin.
    bool Has(const std::string& language, const std::string& name, const std::string& key) const {
        const auto& modules = languages.at(language);
        const auto module = modules.find(name);
        return module != modules.end() &&
               (module->second.keys.contains(key) || module->second.keys.contains(key + " Mobile"));
    }

    void Warn(std::string_view path, std::optional<size_t> line, std::string_view what) {
        warnings.push_back(line ? fmt::format("{}: line {}: {}", path, *line, what)
                                : fmt::format("{}: {}", path, what));
    }

    std::string root;
    // Empty when the content has no language table, and then languages are not compared with one
    // at all.
    std::optional<std::string> table;
    /// By language folder, and then by the module's path within it.
    std::map<std::string, std::map<std::string, Module>> languages;
    std::vector<std::string> warnings;
};

}  // namespace

std::vector<std::string> CompareLanguages(const std::map<std::string, std::string>& texts) {
    return Comparison(texts).Run();
}

}  // namespace zorva
