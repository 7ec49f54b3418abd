#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The path fragments that mark a record as one that travels, and is packaged, without compression. The engine owns
/// the client's list.
class UnCompressFile {
public:
    static constexpr char UN_COMPRESS_FILE_NAME[] = "DeCompress";

    static UnCompressFile& instance();

    /// Reads the packaged list. Without one the fragments stay as they are: at first none.
    void InitData();
    /// Fragments separated by ";".
    void SetText(std::string_view text);

    const std::vector<std::string>& decompressList() const { return _decompressList; }
    bool IsNoCompressFile(std::string_view path) const;

private:
    std::vector<std::string> _decompressList;
    /// Trimmed, and without the empty ones.
    std::vector<std::string> _decompressResVOs;
};

}  // namespace zorva
