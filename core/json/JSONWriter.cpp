/*
 * Turns a tree of JSON nodes into text, compact or indented, by appending to one string. ToString
 * reserves room where it can guess the length and calls WriteToStringBuilder, which runs a Writer
 * for that one call. The Writer picks the form by a node's tag and recurses into containers, with
 * the buffer, indent step and depth shared by all levels. Keys and string values both pass through
 * AppendEscaped, whose output depends on the static flag `JSONNode::forceASCII`.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/json/JSONNode.h"
#include "core/json/JSONStorage.h"

namespace zorva {
namespace {

using namespace json;

/// The bytes that a quoted text writes otherwise than as themselves.
constexpr std::array<bool, 256> NeedsEscape = [] {
    std::array<bool, 256> set{};
    // Control bytes, the quote and the backslash are set; bytes from 0x80 up are not, so UTF-8
    // characters pass through whole.
    for (int byte = 0; byte < 0x20; ++byte) set[byte] = true;
    set['"'] = set['\\'] = true;
    return set;
}();

void AppendUnitEscape(std::string& out, char16_t unit) {
    char escape[6] = {'\\', 'u'};
    // Takes four bits at a time from the top, with shifts of 12, 8, 4 and 0: the unit 0x00E9 gives
    // the digits 0, 0, E, 9.
    for (int digit = 0; digit < 4; ++digit) escape[2 + digit] = "0123456789ABCDEF"[(unit >> (12 - 4 * digit)) & 0xF];
    out.append(escape, sizeof escape);
}

void AppendEscapedByte(std::string& out, char byte) {
    switch (byte) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // be taken for a control byte.
        default: static_cast<uint8_t>(byte) < 0x20 ? AppendUnitEscape(out, byte) : out.push_back(byte);
    }
}

void AppendEscaped(std::string& out, std::string_view text) {
    if (JSONNode::forceASCII) {
        // A byte that is not part of a UTF-8 character is no character to escape, and goes out as it is, as it does
        // without the flag: as a replacement character two keys that differ only in such bytes would become one.
        while (!text.empty()) {
            // The first byte and the length are kept because TakeCodePoint shortens `text`; the
            // difference in length tells how many bytes it took.
            const char first = text.front();
            const size_t length = text.size();
            const char32_t point = TakeCodePoint(text);
            if (point < 0x80) {
                AppendEscapedByte(out, first);
            } else if (point == ReplacementCharacter && length - text.size() == 1) {
                // A genuine U+FFFD takes three bytes in UTF-8, so it fails the length test and is
                // escaped like other characters.
                out.push_back(first);
            } else {
                std::u16string units;
                AppendCodePoint(units, point);
                for (const char16_t unit : units) AppendUnitEscape(out, unit);
            }
        }
        return;
    }
    // Runs of bytes that stand for themselves go in whole.
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!NeedsEscape[static_cast<uint8_t>(text[at])]) continue;
        // For a"b the run "a" goes in here, then the escaped quote, and `start` moves to 2, so
        // that the "b" is left for the append after the loop.
        out.append(text.data() + start, at - start);
        AppendEscapedByte(out, text[at]);
        start = at + 1;
    }
    // Adds what follows the last escape, or the whole text when nothing needed one.
    out.append(text.data() + start, text.size() - start);
}

void AppendLong(std::string& out, int64_t number) {
    NumberText digits;
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

/// Doubles that are whole and have up to 15 digits are their integer's digits; the rest take the general form.
void AppendDouble(std::string& out, double number) {
    // 3.0 is written as 3, and negative zero as 0. The bound keeps the cast within int64_t; NaN
    // and the infinities fail the test and take the general form.
    if (std::abs(number) < 1e15 && number == std::trunc(number)) return AppendLong(out, static_cast<int64_t>(number));
    NumberText digits;
    out += DoubleToString(number, digits);
}

/// Appends the text of a tree to a buffer.
class Writer {
public:
    Writer(std::string& buffer, int indentStep) : out(buffer), step(indentStep) {}

    void Write(const Storage& node, int indent, JSONTextMode mode) {
        switch (node.tag) {
            case JSONNodeType::Array:
            case JSONNodeType::Object:
                // Compact mode is handed down to the children, so everything inside an inline
                // container stays on its line even in an indented text.
                WriteContainer(node, indent, node.isInline ? JSONTextMode::Compact : mode);
                break;
            case JSONNodeType::String: WriteQuoted(static_cast<const StringStorage&>(node).m_Data); break;
            case JSONNodeType::Number: AppendDouble(out, static_cast<const NumberStorage&>(node).m_Data); break;
            case JSONNodeType::Long: AppendLong(out, static_cast<const LongStorage&>(node).m_Data); break;
            case JSONNodeType::Boolean:
                static_cast<const BoolStorage&>(node).m_Data ? out.append("true", 4) : out.append("false", 5);
                break;
            // A lazy creator, whose tag is None, also comes out as null.
            default: out.append("null", 4);
        }
    }

private:
    void WriteContainer(const Storage& node, int indent, JSONTextMode mode) {
        // Counts the containers open on the way down from the node that writing began at, and is
        // checked before any child is written.
        JSONNode::CheckDepth(++depth);
        const bool indented = mode == JSONTextMode::Indent;
        bool first = true;
        // The comma goes before each child but the first. Free slots are skipped before this is
        // called, so they leave no stray comma.
        const auto startChild = [&] {
            if (!std::exchange(first, false)) out += ',';
            if (indented) StartLine(indent + step);
        };
        if (node.tag == JSONNodeType::Object) {
            out += '{';
            for (const Members::Slot& slot : static_cast<const ObjectStorage&>(node).m_Dict.Slots()) {
                if (slot.IsFree()) continue;
                startChild();
                WriteQuoted(slot.Key());
                out.append(indented ? " : " : ":", indented ? 3 : 1);
                Write(*slot.value, indent + step, mode);
            }
        } else {
            out += '[';
            for (const Storage* element : static_cast<const ArrayStorage&>(node).m_List.All()) {
                startChild();
                Write(*element, indent + step, mode);
            }
        }
        // Runs for an empty container too, so an empty array in indented mode has its brackets on
        // two lines.
        if (indented) StartLine(indent);
        out += node.tag == JSONNodeType::Object ? '}' : ']';
        --depth;
    }

    void WriteQuoted(std::string_view text) {
        out += '"';
        AppendEscaped(out, text);
        out += '"';
    }

    void StartLine(int indent) {
        out += '\n';
        // A negative indent would turn into a huge count in append, so it counts as 0.
        out.append(std::max(indent, 0), ' ');
    }

    std::string& out;
    const int step;
    int depth = 0;
};

/// Room for the text of a parsed document's root: about that of the text it came from.
void Reserve(std::string& text, const Storage& node) {
    const Blocks* blocks = node.BlocksOf();
    // Only a document's root gets a reservation, with an eighth to spare: a text of 8000 bytes
    // reserves 9000. It is just a guess, and the string still grows if the tree has become larger.
    if (blocks && blocks->root == &node) text.reserve(blocks->textSize + blocks->textSize / 8);
}

}  // namespace

// Adds no quotes around the result.
std::string JSONNode::Escape(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

std::string JSONNode::ToString() const {
    std::string text;
    Reserve(text, Storage::Of(*this));
    WriteToStringBuilder(text, 0, 0, JSONTextMode::Compact);
    return text;
}

std::string JSONNode::ToString(int aIndent) const {
    std::string text;
    Reserve(text, Storage::Of(*this));
    WriteToStringBuilder(text, 0, aIndent, JSONTextMode::Indent);
    return text;
}

void JSONNode::WriteToStringBuilder(std::string& aSB, int aIndent, int aIndentInc, JSONTextMode aMode) const {
    // Appends to what `aSB` already holds. `aIndent` applies to the lines after the first; the
    // opening bracket goes wherever the buffer ends.
    Writer(aSB, aIndentInc).Write(json::Storage::Of(*this), aIndent, aMode);
}

}  // namespace zorva
