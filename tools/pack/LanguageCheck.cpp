/*
 * Reads a language file as the client would and gathers, in a single pass, its entries, the first
 * line of each key and a message for each faulty line. The first row decides the form: with a
 * comma the rest is read as CSV rows, without one a module's file is read again from the start as
 * pairs. The functions at the end each build a checker, run it and take one of these results.
 * Results are moved out, so a checker serves for one run.
 */
#include "tools/pack/LanguageCheck.h"

#include <map>

#include "core/PathData.h"
#include "core/files/File.h"
#include "engine/assets/Resources.h"
#include "ui/localization/ByteReader.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva {
namespace {

/// Skipped as their writer means them to be. The usual form knows no comments, but it skips a line without a comma, so
/// that such a line that starts with "//" serves as one.
bool IsBlankOrComment(std::string_view line) {
    return Trim(line).empty() || ByteReader::IsComment(line);
}

class Check {
public:
    explicit Check(ByteSpan bytes) : bytes(bytes), reader(bytes) {}

    std::vector<std::string> Run(LanguageFile kind) {
        // This row only settles the form: in a CSV file it is consumed here, so a key on it is
        // neither checked nor recorded. A file without any row gives no message.
        const std::optional<ByteReader::Row> header = reader.ReadCSV();
        if (!header) return {};
        if (header->text) {
            while (const std::optional<ByteReader::Row> row = reader.ReadCSV()) CheckRow(*row);
        } else if (kind == LanguageFile::Packaged) {
            Fault("no comma after the first field, so the client reads no text of this file");
        } else {
            // Starting over brings back the first line, which the test above consumed and which is
            // an entry like the others in this form, and restarts the line numbers.
            reader = ByteReader(bytes);
            while (const std::optional<std::string> line = reader.ReadLine()) CheckPair(*line);
        }
        return std::move(faults);
    }

    /// Each key that the file gives, with the line that first gives it.
    std::map<std::string, size_t> TakeKeys() { return std::move(firstLines); }
    std::vector<LanguageEntry> TakeEntries() { return std::move(entries); }

private:
    void CheckRow(const ByteReader::Row& row) {
        if (row.IsEntry()) return CheckKey(row.key, *row.text);
        if (row.text) return Fault("the key before the comma is empty, so the client skips the line");
        if (!IsBlankOrComment(row.key)) Fault("no comma after the key, so the client skips the line");
    }

    void CheckPair(const std::string& line) {
        if (IsBlankOrComment(line)) return;
        const auto pair = ByteReader::ReadPair(line);
        if (!pair) {
            return Fault(
                "not \"key = value\", so the client skips the line: it reads a file whose first line has no comma "
                "as such lines");
        }
        if (pair->first.empty()) return Fault("the key before the \"=\" is empty, so no text can ask for it");
        CheckKey(pair->first, pair->second);
    }

    void CheckKey(const std::string& key, const std::string& text) {
        const size_t line = reader.LineNumber();
        entries.push_back({line, key, text});
        const auto [first, isNew] = firstLines.emplace(key, line);
        if (!isNew) {
            Fault(fmt::format("the key \"{}\" is given on line {} already, and the client keeps only this later text",
                              ReplaceAll(key, "\n", "\\n"), first->second));
        }
    }

    void Fault(std::string_view what) { faults.push_back(fmt::format("line {}: {}", reader.LineNumber(), what)); }

    // Kept beside the reader so that Run can begin again at the first byte.
    ByteSpan bytes;
    ByteReader reader;
    std::map<std::string, size_t> firstLines;
    std::vector<LanguageEntry> entries;
    std::vector<std::string> faults;
};

}  // namespace

std::optional<LanguageFile> LanguageFileAt(std::string_view path) {
    static const std::string modules =
        fmt::format("{}/{}{}", PathData::URL_RESOURCES, XLocalizationTextPath::LgFatherFolder,
                    XLocalizationTextPath::LanguagesFolder);
    static const std::string packaged =
        fmt::format("{}{}", engine::Resources::PathPrefix, XLocalizationTextPath::PreLanguage);
    if (path.starts_with(modules) && path.ends_with(".txt")) return LanguageFile::Module;
    // The client asks for it without its extension, and any one will do.
    const std::string named =
        fmt::format("{}/{}", Path::GetDirectoryName(path), Path::GetFileNameWithoutExtension(path));
    // With the extension cut off, the rest must equal the packaged path exactly; a path that has
    // no extension is not taken.
    if (named == packaged && !Path::GetExtension(path).empty()) return LanguageFile::Packaged;
    return std::nullopt;
}

std::vector<std::string> CheckLanguageFile(ByteSpan bytes, LanguageFile kind) {
    return Check(bytes).Run(kind);
}

std::vector<LanguageEntry> LanguageEntries(ByteSpan bytes, LanguageFile kind) {
    Check check(bytes);
    // The messages are dropped here: a repeated key still yields an entry for each of its lines.
    check.Run(kind);
    return check.TakeEntries();
}

std::map<std::string, size_t> LanguageKeys(ByteSpan bytes) {
    Check check(bytes);
    check.Run(LanguageFile::Module);
    return check.TakeKeys();
}

}  // namespace zorva
