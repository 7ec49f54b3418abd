#pragma once

#include <string>

#include "base/Text.h"
#include "engine/assets/Asset.h"

namespace zorva::engine {

/// The content of a file as it is: a script, a table, any bytes.
class TextAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    explicit TextAsset(ByteArray bytes) : bytes(std::move(bytes)) {}

    const ByteArray& GetBytes() const { return bytes; }
    /// Well-formed UTF-8, without a leading byte-order mark.
    std::string GetText() const;
    std::string ToString() const override { return GetText(); }

private:
    Asset* Clone() const override;

    ByteArray bytes;
};

}  // namespace zorva::engine
