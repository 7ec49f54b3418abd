/*
 * Writes a node tree as JSON text, compact or indented. The public methods all end in
 * AppendEscaped() or in a Writer, which walks the tree recursively and appends to the caller's
 * buffer without clearing it. The mode passes from parent to child, so one inline container makes
 * everything below it compact. Nesting is bounded by a depth check, which also ends the walk of a
 * tree that contains itself.
 */
#include <algorithm>

#include "base/Text.h"
#include "tests/core/json/support/JSONNode.h"
#include "tests/core/json/support/JSONStorage.h"

namespace zorva::reference {
namespace {

void AppendUnitEscape(std::string& out, char16_t unit) {
    out += "\\u";
    // Takes four bits at a time from the top: 0x00E9 gives 0, 0, E, 9.
    for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[(unit >> shift) & 0xF];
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
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
        // control characters.
        default: static_cast<uint8_t>(byte) < 0x20 ? AppendUnitEscape(out, byte) : out.push_back(byte);
    }
}

void AppendEscaped(std::string& out, std::string_view text) {
    if (!JSONNode::forceASCII) {
        for (const char byte : text) AppendEscapedByte(out, byte);
        return;
    }
    // Bytes that are no UTF-8 go out as they are, so that keys differing in them stay distinct.
    while (!text.empty()) {
        const char first = text.front();
        // TakeCodePoint() shortens the text, so the difference in length tells how many bytes it
        // used.
        const size_t length = text.size();
        const char32_t point = TakeCodePoint(text);
        if (point < 0x80) {
            AppendEscapedByte(out, first);
        } else if (point == ReplacementCharacter && length - text.size() == 1) {
            out.push_back(first);
        } else {
            std::u16string units;
            AppendCodePoint(units, point);
            for (const char16_t unit : units) AppendUnitEscape(out, unit);
        }
    }
}

/// Appends the text of a tree to a buffer.
class Writer {
public:
    Writer(std::string& buffer, int indentStep) : out(buffer), step(indentStep) {}

    void Write(const JSONNode& node, int indent, JSONTextMode mode) {
        switch (node.Tag()) {
            case JSONNodeType::Array:
            case JSONNodeType::Object:
                WriteContainer(node, indent, node.Inline() ? JSONTextMode::Compact : mode);
                break;
            case JSONNodeType::String: WriteQuoted(json::As<json::StringStorage>(node)->m_Data); break;
            case JSONNodeType::Number:
            case JSONNodeType::Long: out += node.Value(); break;
            case JSONNodeType::Boolean: out += node.AsBool() ? "true" : "false"; break;
            // Null nodes and places not yet filled both end up here.
            default: out += "null";
        }
    }

private:
    void WriteContainer(const JSONNode& node, int indent, JSONTextMode mode) {
        // Counted before the children are visited, so that a cycle ends in an error instead of
        // endless recursion.
        JSONNode::CheckDepth(++depth);
        const bool isObject = node.IsObject();
        const bool indented = mode == JSONTextMode::Indent;
        out += isObject ? '{' : '[';
        bool first = true;
        for (const auto& [key, child] : node.Linq()) {
            if (!std::exchange(first, false)) out += ',';
            if (indented) StartLine(indent + step);
            if (isObject) {
                WriteQuoted(key);
                out += indented ? " : " : ":";
            }
            Write(child, indent + step, mode);
        }
        // An empty container gets this line too, so its brackets stand on separate lines.
        if (indented) StartLine(indent);
        out += isObject ? '}' : ']';
        --depth;
    }

    void WriteQuoted(std::string_view text) {
        out += '"';
        AppendEscaped(out, text);
        out += '"';
    }

    void StartLine(int indent) {
        out += '\n';
        // A negative indent would turn into a huge unsigned count, hence the lower bound of zero.
        out.append(std::max(indent, 0), ' ');
    }

    std::string& out;
    const int step;
    int depth = 0;
};

}  // namespace

std::string JSONNode::Escape(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

std::string JSONNode::ToString() const {
    std::string text;
    WriteToStringBuilder(text, 0, 0, JSONTextMode::Compact);
    return text;
}

std::string JSONNode::ToString(int aIndent) const {
    std::string text;
    WriteToStringBuilder(text, 0, aIndent, JSONTextMode::Indent);
    return text;
}

// The first line is not indented; aIndent applies to the closing bracket and, with aIndentInc
// added, to the children.
void JSONNode::WriteToStringBuilder(std::string& aSB, int aIndent, int aIndentInc, JSONTextMode aMode) const {
    Writer(aSB, aIndentInc).Write(*this, aIndent, aMode);
}

}  // namespace zorva::reference
