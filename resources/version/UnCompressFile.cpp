/*
 * Keeps a list of path fragments and tells whether a path contains one of them. Loading goes
 * through the same setter that takes a text directly, and each new text replaces the list before
 * it.
 */
#include "resources/version/UnCompressFile.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Engine.h"
#include "resources/files/PackagedText.h"

namespace zorva {

UnCompressFile& UnCompressFile::instance() {
    return engine::Engine::Get<UnCompressFile>();
}

void UnCompressFile::InitData() {
    const std::string text = PackagedText::Load(UN_COMPRESS_FILE_NAME).value_or("");
    if (!text.empty()) SetText(text);
}

void UnCompressFile::SetText(std::string_view text) {
    _decompressList = Split(ReplaceAll(Trim(text), "\r\n", ""), ';');
    _decompressResVOs.clear();
    for (const std::string& fragment : _decompressList) {
        // Blank pieces are skipped because every path contains the empty text: "a; ;b;" leaves
        // just "a" and "b" to match.
        if (!Trim(fragment).empty()) _decompressResVOs.emplace_back(Trim(fragment));
    }
}

bool UnCompressFile::IsNoCompressFile(std::string_view path) const {
    return std::ranges::any_of(_decompressResVOs, [&](const std::string& part) { return Contains(path, part); });
}

}  // namespace zorva
