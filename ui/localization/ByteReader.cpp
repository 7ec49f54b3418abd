#include "ui/localization/ByteReader.h"

namespace zorva {
namespace {

std::string WithLineFeeds(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace

std::optional<std::string> ByteReader::ReadLine() {
    while (mOffset < mBuffer.size() && static_cast<uint8_t>(mBuffer[mOffset]) < 0x20) ++mOffset;
    if (mOffset >= mBuffer.size()) return std::nullopt;

    const std::string_view line = mBuffer.substr(mOffset, mBuffer.find_first_of("\r\n", mOffset) - mOffset);
    mOffset += line.size();
    return ToValidUtf8(line);
}

std::optional<ByteReader::Row> ByteReader::ReadCSV() {
    const std::optional<std::string> raw = ReadLine();
    if (!raw) return std::nullopt;
    const std::string line = WithLineFeeds(*raw);
    const size_t comma = line.find(',');
    return comma == line.npos ? Row{line} : Row{line.substr(0, comma), line.substr(comma + 1)};
}

OrderedMap<std::string, std::string> ByteReader::ReadDictionary() {
    OrderedMap<std::string, std::string> entries;
    while (const std::optional<std::string> line = ReadLine()) {
        if (line->starts_with("//")) continue;
        // Empty parts are dropped, so a run of "=" counts as one and leading ones as none.
        const size_t keyAt = line->find_first_not_of('=');
        const size_t keyEnd = line->find('=', keyAt);
        const size_t valueAt = line->find_first_not_of('=', keyEnd);
        if (valueAt == line->npos) continue;
        const std::string_view view = *line;
        entries[Trim(view.substr(keyAt, keyEnd - keyAt))] = WithLineFeeds(Trim(view.substr(valueAt)));
    }
    return entries;
}

}  // namespace zorva
