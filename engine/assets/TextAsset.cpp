/*
 * Keeps a file's bytes unchanged and derives the text from them anew at each call of GetText.
 */
#include "engine/assets/TextAsset.h"

#include "base/TypeBuilder.h"
#include "core/files/File.h"

namespace zorva::engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Base<Asset>().Property("bytes", &TextAsset::GetBytes).Property("text", &TextAsset::GetText);
}

std::string TextAsset::GetText() const {
    const std::string_view text = AsText(bytes);
    return ToValidUtf8(text.substr(text.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0));
}

Asset* TextAsset::Clone() const {
    // The constructor takes its bytes by value, so the clone owns a separate array.
    Asset* copy = NewAsset<TextAsset>(bytes);
    copy->SetName(GetName());
    return copy;
}

}  // namespace zorva::engine
