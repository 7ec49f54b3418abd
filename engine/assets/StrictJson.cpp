/*
 * Checks hand-written JSON in two stages. ParseStrictJson first runs SyntaxCheck over the whole
 * text, which throws at the first slip, and only then has the tree built by JSON::Parse. The
 * Expect functions afterwards check the kind of single nodes while a caller reads the tree, and
 * hand back the node or its value.
 */
#include "engine/assets/StrictJson.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/files/File.h"

namespace zorva::engine {
namespace {

/// Walks the grammar without building anything.
class SyntaxCheck {
public:
    explicit SyntaxCheck(std::string_view text) : text(text), rest(text) {
        if (rest.starts_with(Utf8ByteOrderMark)) rest.remove_prefix(Utf8ByteOrderMark.size());
    }

    void Run() {
        CheckValue(0);
        // Blanks and comments may follow the value, but no second value.
        SkipBlanks();
        if (!rest.empty()) Fail("the end of the text");
    }

private:
    void CheckValue(int depth) {
        JSONNode::CheckDepth(depth);
        if (Take('{')) return CheckItems('}', depth);
        if (Take('[')) return CheckItems(']', depth);
        // The failed calls of Take have already skipped the blanks, so `rest` starts at the value
        // itself.
        rest.starts_with('"') ? CheckText() : CheckWord();
    }

    void CheckItems(char closer, int depth) {
        if (Take(closer)) return;
        do {
            // After a comma another item must come: in {"a": 1,} the next key is missing, and
            // CheckText fails at the brace.
            if (closer == '}') CheckKey();
            CheckValue(depth + 1);
        } while (Take(','));
        if (!Take(closer)) Fail(fmt::format("\",\" or \"{}\"", closer));
    }

    void CheckKey() {
        CheckText();
        if (!Take(':')) Fail("\":\"");
    }

    void CheckText() {
        if (!Take('"')) Fail("a text in quotes");
        while (!rest.starts_with('"')) {
            // A backslash is taken together with the character after it, so that \" does not end
            // the text.
            const size_t length = rest.starts_with('\\') ? 2 : 1;
            // The newline is not consumed, so the error names the line on which the text was left
            // open.
            if (rest.size() < length || rest.starts_with('\n')) Fail("a closing quote");
            rest.remove_prefix(length);
        }
        rest.remove_prefix(1);
    }

    void CheckWord() {
        // The slash is among the stops so that a comment may touch a value: "12//dozen" gives the
        // word "12".
        const std::string_view word = rest.substr(0, rest.find_first_of(",]}/ \t\r\n"));
        if (word != "true" && word != "false" && word != "null" && !TryParseDouble(word)) Fail("a value");
        rest.remove_prefix(word.size());
    }

    bool Take(char expected) {
        SkipBlanks();
        const bool isThere = rest.starts_with(expected);
        if (isThere) rest.remove_prefix(1);
        return isThere;
    }

    void SkipBlanks() {
        // When nothing but blanks is left the search gives npos, which SkipTo cuts down to the end
        // of the text. The loop below takes several comment lines in a row.
        SkipTo(rest.find_first_not_of(" \t\r\n"));
        while (rest.starts_with("//")) SkipTo(rest.find_first_not_of(" \t\r\n", rest.find_first_of("\r\n")));
    }

    void SkipTo(size_t position) { rest.remove_prefix(std::min(position, rest.size())); }

    [[noreturn]] void Fail(std::string_view expected) const {
        // What has been consumed is `text` without `rest`. With one newline in it the line is 2.
        const auto line = 1 + std::ranges::count(text.substr(0, text.size() - rest.size()), '\n');
        Throw<FormatError>("line {}: expected {}", line, expected);
    }

    std::string_view text;
    // Must remain a tail of `text`, since Fail works out the line from the difference of their
    // sizes.
    std::string_view rest;
};

const JSONNode& Expect(const JSONNode& node, bool (JSONNode::*isOfKind)() const, std::string_view kind) {
    if (node.IsAbsent() || !(node.*isOfKind)()) Throw<FormatError>("expected {}", kind);
    return node;
}

}  // namespace

JSONNode ParseStrictJson(std::string_view text) {
    SyntaxCheck(text).Run();
    return JSON::Parse(text);
}

const JSONNode& ExpectArray(const JSONNode& node) {
    return Expect(node, &JSONNode::IsArray, "an array");
}

const JSONNode& ExpectObject(const JSONNode& node) {
    return Expect(node, &JSONNode::IsObject, "an object");
}

const JSONNode& ExpectObject(const JSONNode& node, std::initializer_list<std::string_view> knownKeys) {
    for (const std::string& key : ExpectObject(node).Keys()) {
        if (std::ranges::find(knownKeys, key) == knownKeys.end()) Throw<FormatError>("unknown key \"{}\"", key);
    }
    return node;
}

std::string ExpectText(const JSONNode& node) {
    return Expect(node, &JSONNode::IsString, "a text").Value();
}

double ExpectNumber(const JSONNode& node) {
    return Expect(node, &JSONNode::IsNumber, "a number").AsDouble();
}

int64_t ExpectInteger(const JSONNode& node) {
    const double number = ExpectNumber(node);
    // 3.0 passes as a whole number, 3.5 does not.
    if (std::trunc(number) != number) throw FormatError("expected a whole number");
    return RoundToInt64(number);
}

bool ExpectBool(const JSONNode& node) {
    return Expect(node, &JSONNode::IsBoolean, "true or false").AsBool();
}

}  // namespace zorva::engine
