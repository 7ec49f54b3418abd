#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/json/JSONNode.h"
#include "core/json/JSONStorage.h"

namespace zorva {
namespace {

using namespace json;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
    ByteSet set{};
    for (const char byte : bytes) set[static_cast<uint8_t>(byte)] = true;
    return set;
}

// The bytes that mean something to the parser; runs of all others are added to the token in one piece.
constexpr ByteSet SpecialInQuotes = SetOf("\"\\\r\n\xEF");
constexpr ByteSet SpecialOutsideQuotes = SetOf("\"\\\r\n\xEF{}[]:,/ \t");

/// How many bytes at the start of `text` are surely not special in quotes: texts are long, so eight go at a time.
size_t PlainInQuotes(std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101u;
    constexpr uint64_t highs = 0x8080808080808080u;
    // Marks a byte equal to `byte`, and perhaps some after it: a hint only.
    const auto has = [](uint64_t word, uint8_t byte) {
        const uint64_t difference = word ^ (ones * byte);
        return (difference - ones) & ~difference & highs;
    };
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if (has(word, '"') | has(word, '\\') | has(word, '\r') | has(word, '\n') | has(word, 0xEF)) break;
    }
    return at;
}

/// Counts the nodes of the blocks as live until the parse ends, whatever it frees meanwhile.
constexpr size_t ParserHold = std::numeric_limits<size_t>::max() / 2;

/// The bytes of a token: a view of the text while they are one run of it, else a copy.
class Token {
public:
    std::string_view View() const { return copied ? std::string_view(copy) : std::string_view(data, size); }
    bool empty() const { return View().empty(); }

    /// Bytes of the text, which stay where they are during the parse.
    void Append(const char* bytes, size_t length) {
        if (!copied) {
            if (size == 0 || bytes == data + size) {
                if (size == 0) data = bytes;
                size += length;
                return;
            }
            Copy();
        }
        copy.append(bytes, length);
    }
    void AppendOther(std::string_view bytes) {
        if (!copied) Copy();
        copy += bytes;
    }
    void clear() {
        size = 0;
        copied = false;
        copy.clear();
    }
    void swap(Token& other) noexcept {
        std::swap(data, other.data);
        std::swap(size, other.size);
        std::swap(copied, other.copied);
        copy.swap(other.copy);
    }

private:
    void Copy() {
        copy.assign(data, size);
        copied = true;
    }

    const char* data = nullptr;
    size_t size = 0;
    bool copied = false;
    std::string copy;
};

enum class Element { Text, Number, True, False, Null };

/// Whole numbers of up to 15 digits are exact in a double, which spares the general reader.
std::optional<double> ReadNumber(std::string_view token) {
    const size_t sign = token.starts_with('-');
    if (token.size() > sign && token.size() - sign <= 15) {
        int64_t whole = 0;
        size_t at = sign;
        for (; at < token.size(); ++at) {
            const unsigned digit = static_cast<unsigned char>(token[at]) - '0';
            if (digit > 9) break;
            whole = whole * 10 + digit;
        }
        if (at == token.size()) return sign ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
    return TryParseDouble(token);
}

/// What a token is. Unquoted, it may be a number, a bool or null; what is none of them is text.
Element Classify(std::string_view token, bool quoted, double& number) {
    if (quoted) return Element::Text;
    if (const auto parsed = ReadNumber(token)) {
        number = *parsed;
        return Element::Number;
    }
    if (token.size() <= 5) {
        if (EqualsIgnoringCase(token, "true")) return Element::True;
        if (EqualsIgnoringCase(token, "false")) return Element::False;
        if (EqualsIgnoringCase(token, "null")) return Element::Null;
    }
    return Element::Text;
}

/// A node made by code, for a token that no container of the text holds.
JSONNode HeapElement(std::string_view token, bool quoted) {
    double number = 0;
    switch (Classify(token, quoted, number)) {
        case Element::Number: return JSONNumber(number);
        case Element::True: return JSONBool(true);
        case Element::False: return JSONBool(false);
        case Element::Null: return JSONNull::CreateOrGet();
        default: return JSONString(std::string(token));
    }
}

/// One pass over one text. It has no grammar: characters gather in a token, and separators decide what the token is.
/// The children of open containers wait on one stack, and a container takes them when it closes, so that its list is
/// made once and in the document's blocks.
class Parser {
public:
    explicit Parser(std::string_view text) : rest(text), textSize(text.size()) {}
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    ~Parser() {
        for (const Item& item : items) Drop(item.value, tally);
        for (const Frame& frame : frames) {
            if (frame.isOutermost) Drop(frame.container, tally);
        }
        tally.Flush();
        if (!blocks) return;
        const size_t hold = ParserHold - allocated;
        if (blocks->live.fetch_sub(hold, std::memory_order_acq_rel) == hold) delete blocks;
    }

    JSONNode Run() {
        JSONNode root = Read();
        if (blocks) {
            blocks->root = Storage::Get(root);
            blocks->textSize = textSize;
        }
        return root;
    }

private:
    JSONNode Read() {
        while (CopyUntil(SpecialOutsideQuotes)) ReadSpecial();
        if (!frames.empty()) {
            // The innermost open container is the result, without what its token held.
            const Frame frame = frames.back();
            frames.pop_back();
            Build(frame);
            return frame.isOutermost ? Storage::Adopt(frame.container) : Storage::Share(frame.container);
        }
        return closed.IsAbsent() ? HeapElement(token.View(), quoted) : closed;
    }

    struct Item {
        const char* key;
        size_t keySize;
        uint32_t hash;
        Storage* value;  ///< Holds a reference.
    };
    struct Key {
        std::string_view View() const { return {bytes, size}; }

        const char* bytes = nullptr;
        size_t size = 0;
        uint32_t hash = 0;
    };
    struct Frame {
        Storage* container;
        size_t firstItem;
        bool isOutermost;           ///< Then the frame holds the container's reference; else the parent's item does.
        bool isLikeSibling = true;  ///< An object whose keys so far are those of the last object at its depth.
    };

    /// Moves ordinary bytes to the token. False at the end of the text.
    bool CopyUntil(const ByteSet& special) {
        size_t length = &special == &SpecialInQuotes ? PlainInQuotes(rest) : 0;
        while (length < rest.size() && !special[static_cast<uint8_t>(rest[length])]) ++length;
        if (length > 0) token.Append(rest.data(), length);
        rest.remove_prefix(length);
        return !rest.empty();
    }

    char Take() {
        const char byte = rest.front();
        rest.remove_prefix(1);
        return byte;
    }

    bool Skip(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    /// The byte that `Take` gave last, as part of the token.
    void AppendTaken() { token.Append(rest.data() - 1, 1); }

    void ReadSpecial() {
        switch (const char byte = Take()) {
            case '{': return Open(true);
            case '[': return Open(false);
            case '}':
            case ']': return Close();
            case ':': return EndKey();
            case ',': return EndValue();
            case '"': return ReadQuoted();
            case '\\': return SkipCharacter();
            case '/': return ReadSlash();
            case ' ':
            case '\t': return;
            default: return ReadDroppable(byte);
        }
    }

    /// Line breaks and byte-order marks vanish wherever they stand.
    void ReadDroppable(char byte) {
        if (byte == '\r' || byte == '\n') {
            sawLineBreak = true;
        } else if (!rest.starts_with(ByteOrderMark.substr(1))) {
            AppendTaken();
        } else {
            rest.remove_prefix(ByteOrderMark.size() - 1);
        }
    }

    void ReadQuoted() {
        quoted = true;
        while (CopyUntil(SpecialInQuotes)) {
            const char byte = Take();
            if (byte == '"') return;
            byte == '\\' ? ReadEscape() : ReadDroppable(byte);
        }
        throw FormatError("JSON Parse: Quotation marks seems to be messed up.");
    }

    void ReadEscape() {
        if (rest.empty()) throw FormatError("JSON Parse: The text ends inside an escape");
        switch (Take()) {
            case 'b': token.AppendOther("\b"); break;
            case 'f': token.AppendOther("\f"); break;
            case 'n': token.AppendOther("\n"); break;
            case 'r': token.AppendOther("\r"); break;
            case 't': token.AppendOther("\t"); break;
            case 'u': ReadUnitEscapes(); break;
            default: AppendTaken();
        }
    }

    /// Takes all consecutive unit escapes together, so that the halves of a surrogate pair meet.
    void ReadUnitEscapes() {
        std::u16string units;
        do {
            uint16_t unit = 0;
            const char* digits = rest.data();
            if (rest.size() < 4 || std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) {
                throw FormatError("JSON Parse: A \\u escape needs four hexadecimal digits");
            }
            units += static_cast<char16_t>(unit);
            rest.remove_prefix(4);
        } while (Skip("\\u"));
        token.AppendOther(ToUtf8(units));
    }

    void SkipCharacter() {
        if (!rest.empty()) Take();
        while (!rest.empty() && (rest.front() & 0xC0) == 0x80) Take();
    }

    void ReadSlash() {
        if (JSONNode::allowLineComments && Skip("/")) {
            const size_t lineEnd = rest.find_first_of("\r\n");
            rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        } else {
            AppendTaken();
        }
    }

    void Open(bool isObject) {
        JSONNode::CheckDepth(static_cast<int>(frames.size()) + 1);
        if (!blocks) {
            // The nodes of a table take about four times the room of its text.
            blocks = new Blocks(textSize * 4);
            blocks->live.store(ParserHold, std::memory_order_relaxed);
        }
        Storage* container = isObject ? static_cast<Storage*>(Make<ObjectStorage>()) : Make<ArrayStorage>();
        // After the outermost container has closed, a further one simply takes its place as the result.
        const bool isOutermost = frames.empty();
        if (isOutermost) {
            closed = nullptr;
        } else {
            Add(container);
        }
        key.clear();
        token.clear();
        sawLineBreak = false;
        frames.push_back({container, items.size(), isOutermost});
    }

    void Close() {
        if (frames.empty()) throw FormatError("JSON Parse: Too many closing brackets");
        EndValue();
        const Frame frame = frames.back();
        frames.pop_back();
        Build(frame);
        frame.container->isInline = !sawLineBreak;
        if (frame.isOutermost) closed = Storage::Adopt(frame.container);
    }

    void EndKey() {
        key.swap(token);
        token.clear();
        quoted = false;
    }

    void EndValue() {
        if (!token.empty() || quoted) {
            if (!frames.empty()) {
                Add(MakeElement());
            } else if (!closed.IsAbsent()) {
                closed.Add(key.View(), HeapElement(token.View(), quoted));
            } else {
                throw FormatError("JSON Parse: A value stands outside any container");
            }
        }
        key.clear();
        token.clear();
        quoted = false;
    }

    /// A child of the innermost open container, under the pending key when that is an object.
    void Add(Storage* value) {
        Frame& frame = frames.back();
        if (frame.container->tag != JSONNodeType::Object) return items.push_back({nullptr, 0, 0, value});
        const std::string_view name = key.View();
        // The rows of a table have the same keys in the same order, and need neither hashing nor looking up.
        const std::vector<Key>& sibling = SiblingKeys(frames.size() - 1);
        const size_t position = items.size() - frame.firstItem;
        if (frame.isLikeSibling && position < sibling.size() && sibling[position].size == name.size() &&
            Same(sibling[position].bytes, name)) {
            return items.push_back({sibling[position].bytes, name.size(), sibling[position].hash, value});
        }
        frame.isLikeSibling = false;
        const uint32_t hash = Members::HashOf(name);
        items.push_back({Intern(name, hash), name.size(), hash, value});
    }

    std::vector<Key>& SiblingKeys(size_t depth) {
        if (depth >= siblingKeys.size()) siblingKeys.resize(depth + 1);
        return siblingKeys[depth];
    }

    /// The rows of a table repeat their keys, so the blocks keep one copy of each (of the first few hundred).
    const char* Intern(std::string_view name, uint32_t hash) {
        constexpr size_t mostKeys = 1024;
        if (keys.empty()) keys.resize(64);
        if (internedCount * 2 >= keys.size() && keys.size() < 2 * mostKeys) Rehash(keys.size() * 2);
        const size_t mask = keys.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Key& entry = keys[at];
            if (!entry.bytes) {
                const char* copy = blocks->Copy(name);
                if (internedCount < mostKeys) {
                    entry = {copy, name.size(), hash};
                    ++internedCount;
                }
                return copy;
            }
            if (entry.hash == hash && entry.size == name.size() && Same(entry.bytes, name)) return entry.bytes;
        }
    }

    /// Keys are a few bytes long, too few to call for a comparison.
    static bool Same(const char* bytes, std::string_view name) {
        for (size_t at = 0; at < name.size(); ++at) {
            if (bytes[at] != name[at]) return false;
        }
        return true;
    }

    void Rehash(size_t size) {
        std::vector<Key> old(size);
        old.swap(keys);
        for (const Key& entry : old) {
            if (!entry.bytes) continue;
            size_t at = entry.hash & (size - 1);
            while (keys[at].bytes) at = (at + 1) & (size - 1);
            keys[at] = entry;
        }
    }

    /// Gives the container the children that wait for it.
    void Build(const Frame& frame) {
        const size_t count = items.size() - frame.firstItem;
        const Item* children = items.data() + frame.firstItem;
        if (frame.container->tag == JSONNodeType::Array) {
            auto* list = static_cast<Storage**>(blocks->Allocate(count * sizeof(Storage*)));
            for (size_t index = 0; index < count; ++index) list[index] = children[index].value;
            static_cast<ArrayStorage*>(frame.container)->m_List.Adopt(list, count);
        } else {
            Members& members = static_cast<ObjectStorage*>(frame.container)->m_Dict;
            members.Adopt(static_cast<Members::Slot*>(blocks->Allocate(count * sizeof(Members::Slot))), count);
            std::vector<Key>& sibling = SiblingKeys(frames.size());
            // Keys that are those of a sibling, which had none twice, are all different.
            const bool isLikeSibling = frame.isLikeSibling && count == sibling.size();
            for (size_t index = 0; index < count; ++index) {
                const Item& child = children[index];
                if (isLikeSibling) {
                    members.Insert({child.key, child.keySize}, child.hash, child.value, true);
                } else {
                    members.Set({child.key, child.keySize}, child.hash, child.value, tally, true);
                }
            }
            if (!isLikeSibling && members.Count() == static_cast<int>(count)) {
                sibling.clear();
                sibling.reserve(count);
                for (size_t index = 0; index < count; ++index)
                    sibling.push_back({children[index].key, children[index].keySize, children[index].hash});
            }
        }
        items.resize(frame.firstItem);
    }

    Storage* MakeElement() {
        const std::string_view text = token.View();
        double number = 0;
        switch (Classify(text, quoted, number)) {
            case Element::Number: return Make<NumberStorage>(number);
            case Element::True: return Make<BoolStorage>(true);
            case Element::False: return Make<BoolStorage>(false);
            case Element::Null: return Storage::Take(JSONNull::CreateOrGet());
            default: {
                // The text first: a node learns its place from the block that it was allocated from last.
                const char* bytes = blocks->Copy(text);
                ++allocated;
                return new (blocks->Allocate(sizeof(StringStorage))) StringStorage(bytes, text.size(), blocks);
            }
        }
    }

    template <class T, class... Arguments>
    T* Make(Arguments... arguments) {
        ++allocated;
        return new (blocks->Allocate(sizeof(T))) T(arguments..., blocks);
    }

    std::string_view rest;
    const size_t textSize;
    Blocks* blocks = nullptr;
    size_t allocated = 0;  ///< Nodes made in the blocks.
    Tally tally;
    std::vector<Frame> frames;                  ///< The open containers.
    std::vector<Item> items;                    ///< Their children so far, in order.
    std::vector<Key> keys;                      ///< The keys in the blocks, by hash.
    std::vector<std::vector<Key>> siblingKeys;  ///< The keys of the last object of each depth that had none twice.
    size_t internedCount = 0;
    JSONNode closed;  ///< The outermost container, once it has closed.
    Token token;
    Token key;
    bool quoted = false;
    bool sawLineBreak = false;
};

}  // namespace

JSONNode JSONNode::Parse(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace zorva
