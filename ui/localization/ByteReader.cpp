/*
 * Cuts the bytes of a language file into lines and the lines into entries, for both file forms.
 * ReadLine alone moves the offset, and ReadCSV and ReadDictionary build on it, so a reader makes
 * one pass over its file. A backslash followed by n becomes a real line feed in the texts; ReadCSV
 * does this before the cut, hence in its keys as well.
 */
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

    mLineAt = mOffset;
    // On a last line without an end, find_first_of gives npos, and substr clamps the huge count to
    // what is left.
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
        if (IsComment(*line)) continue;
        // A repeated key keeps its later value.
        if (auto pair = ReadPair(*line)) entries[std::move(pair->first)] = std::move(pair->second);
    }
    return entries;
}

// "==a==b=c" has keyAt 2, keyEnd 3 and valueAt 5, which gives "a" and "b=c"; "a=" has no value
// part and gives nothing.
std::optional<std::pair<std::string, std::string>> ByteReader::ReadPair(std::string_view line) {
    // Empty parts are dropped, so a run of "=" counts as one and leading ones as none.
    const size_t keyAt = line.find_first_not_of('=');
    const size_t keyEnd = line.find('=', keyAt);
    const size_t valueAt = line.find_first_not_of('=', keyEnd);
    if (valueAt == line.npos) return std::nullopt;
    return std::pair(std::string(Trim(line.substr(keyAt, keyEnd - keyAt))), WithLineFeeds(Trim(line.substr(valueAt))));
}

size_t ByteReader::LineNumber() {
    if (mCountedTo > mLineAt) mCountedTo = mLineEnds = 0;
    for (; mCountedTo < mLineAt; ++mCountedTo) {
        const char byte = mBuffer[mCountedTo];
        // Of a carriage return and line feed pair only the line feed counts.
        if (byte == '\n' || (byte == '\r' && (mCountedTo + 1 == mBuffer.size() || mBuffer[mCountedTo + 1] != '\n')))
            ++mLineEnds;
    }
    return mLineEnds + 1;
}

}  // namespace zorva
