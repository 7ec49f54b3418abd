#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"

namespace zorva {

/// The two kinds of language file. The client reads both alike, but for a first line without a comma: then it reads a
/// module's file again as lines "key = value", and the packaged one not at all.
enum class LanguageFile { Module, Packaged };

/// The kind of language file that the client reads at this path of a content folder, if any.
std::optional<LanguageFile> LanguageFileAt(std::string_view path);

/// The lines of a language file that the client would skip without a word, and those whose key an earlier line gave
/// already: one message for each, which begins with its line number.
std::vector<std::string> CheckLanguageFile(ByteSpan bytes, LanguageFile kind = LanguageFile::Module);

/// A text that the client reads from a language file.
struct LanguageEntry {
    size_t line;
    std::string key;
    std::string text;
};

/// The texts that the client reads from a language file, in the file's order.
std::vector<LanguageEntry> LanguageEntries(ByteSpan bytes, LanguageFile kind);

/// The keys that the client reads from a module's language file, each with the line that first gives it.
std::map<std::string, size_t> LanguageKeys(ByteSpan bytes);

}  // namespace zorva
