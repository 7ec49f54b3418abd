#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "scripting/host/ScriptData.h"
#include "tests/scripting/support/ScriptTest.h"
#include "tests/support/HeapPeak.h"

namespace zorva {
namespace {

using testing::HeapPeak;

constexpr size_t MiB = size_t{1} << 20;
/// Under the checkers, whose heap is slow and tells only the bytes asked for, the same shapes serve at a smaller size.
const size_t TextSize = HeapPeak::IsBlockExact ? 16 * MiB : 2 * MiB;

/// `item(index)`, joined by commas, in brackets, until the text is about `size` bytes long.
template <class Item>
std::string Repeated(char open, Item item, char close, size_t size) {
    std::string text(1, open);
    for (size_t index = 0; text.size() < size; ++index) {
        if (index) text += ',';
        text += item(index);
    }
    return text += close;
}

/// Distinct keys: "a" to "z", then "ba" and on, as short as they can be; or of 16 characters.
std::string Key(size_t index, bool isLong) {
    if (isLong) return fmt::format("field{:011}", index);
    std::string key;
    do {
        key.insert(key.begin(), static_cast<char>('a' + index % 26));
        index /= 26;
    } while (index);
    return key;
}

struct Shape {
    std::string name;
    std::function<std::string(size_t size)> make;
};

std::string Rows(size_t numbers, size_t size) {
    const std::string row = Repeated(
        '[', [](size_t) { return "1"; }, ']', 2 * numbers - 1);
    return Repeated(
        '[', [&](size_t) { return row; }, ']', size);
}

/// `count` items exactly, whatever the size asked for.
template <class Item>
std::string Counted(char open, Item item, char close, size_t count) {
    std::string text(1, open);
    for (size_t index = 0; index < count; ++index) {
        if (index) text += ',';
        text += item(index);
    }
    return text += close;
}

/// Rows of numbers each side of a power of two, lists of numbers and texts, records of several kinds, nesting; and
/// keys and texts that are all distinct, each side of a power of two in number, which the VM keeps one string of each.
std::vector<Shape> ListShapes() {
    std::vector<Shape> shapes;
    for (const size_t numbers : {1, 2, 16, 17, 33, 65, 129, 1025, 4097, 65537})
        shapes.push_back({fmt::format("rows of {}", numbers), [=](size_t size) { return Rows(numbers, size); }});
    const auto list = [&](std::string name, std::string (*item)(size_t)) {
        shapes.push_back({std::move(name), [=](size_t size) { return Repeated('[', item, ']', size); }});
    };
    list("numbers", [](size_t index) { return std::to_string(index % 1000); });
    list("texts", [](size_t index) { return fmt::format(R"("t{:07}")", index % 1000); });
    list("texts of 16 bytes", [](size_t index) { return fmt::format(R"("text {:011}")", index % 1000); });
    list("mixed records", [](size_t index) {
        return fmt::format(R"({{"id":{},"name":"city {}","x":12,"y":3.5,"open":true,"tags":["a","b"]}})", index, index);
    });
    list("nesting",
         [](size_t index) { return fmt::format(R"({{"a":{{"b":[{},{{"c":"x"}},[[]]]}},"d":{{}}}})", index); });
    // Under the checkers an eighth as many.
    const size_t scale = HeapPeak::IsBlockExact ? 1 : 8;
    shapes.push_back({"distinct texts", [=](size_t) {
                          return Counted(
                              '[', [](size_t index) { return fmt::format(R"("t{}")", index); }, ']',
                              ((size_t{1} << 21) + 1) / scale);
                      }});
    shapes.push_back({"distinct keys", [=](size_t) {
                          return Counted(
                              '{', [](size_t index) { return fmt::format(R"("k{}":1)", index); }, '}',
                              ((size_t{1} << 20) + 1) / scale);
                      }});
    shapes.push_back({"records of one distinct key", [=](size_t) {
                          return Counted(
                              '[', [](size_t index) { return fmt::format(R"({{"k{}":1}})", index); }, ']',
                              ((size_t{1} << 18) + 1) / scale);
                      }});
    return shapes;
}

/// Records of 1 to 1,025 fields, with keys as short as they can be or of 16 characters, holding numbers, texts or
/// empty containers.
std::vector<Shape> RecordShapes(bool isLongKey) {
    std::vector<Shape> shapes;
    for (const size_t fields : {1, 8, 17, 33, 65, 129, 257, 1025}) {
        for (const char valueKind : {'n', 't', 'e'}) {
            std::string record = "{";
            for (size_t field = 0; field < fields; ++field) {
                if (field) record += ',';
                record += fmt::format(R"("{}":)", Key(field, isLongKey));
                switch (valueKind) {
                    case 'n': record += std::to_string(field * 7); break;
                    case 't': record += fmt::format(R"("text {}")", field); break;
                    default: record += field % 2 ? "{}" : "[]";
                }
            }
            record += '}';
            const char* kind = valueKind == 'n' ? "numbers" : valueKind == 't' ? "texts" : "empty containers";
            shapes.push_back({fmt::format("records of {} fields of {}", fields, kind), [=](size_t size) {
                                  return Repeated(
                                      '[', [&](size_t) { return record; }, ']', size);
                              }});
        }
    }
    return shapes;
}

class DecodeCountTest : public testing::ScriptTest {
protected:
    /// Decodes each shape through each helper, as a script calls it and keeps what it gives; each decode is counted
    /// first, and must hold no more than its count. Gives what each counted, or nothing where it was refused.
    std::vector<std::optional<size_t>> ExpectWithinTheirCounts(const std::vector<Shape>& shapes, size_t size) {
        std::vector<std::optional<size_t>> counts;
        for (const Shape& shape : shapes) {
            const std::string text = shape.make(size);
            SetGlobal("text", text);
            for (const auto& [call, decoder] : decoders) {
                std::optional<size_t> counted;
                try {
                    counted = ScriptData::RequireDecodable(text, decoder);
                } catch (const FormatError&) {
                }
                RunLua("collectgarbage()");
                std::optional<HeapPeak> peak(std::in_place);
                RunLua(fmt::format("kept = GameFrameWork.LuaManager.{}(text)", call));
                const size_t held = peak->Bytes();
                peak.reset();
                EXPECT_EQ(RunLua("return kept ~= nil"), Value(counted.has_value())) << shape.name << ", " << call;
                RunLua("kept = nil; collectgarbage()");
                counts.push_back(counted);
                if (!counted) {
                    TakeErrors();
                    continue;
                }
                std::printf("%s, %zu bytes, %s: peak %zu, %.3f of a count of %.2f a byte\n", shape.name.c_str(),
                            text.size(), std::string(call).c_str(), held, static_cast<double>(held) / *counted,
                            static_cast<double>(*counted) / text.size());
                EXPECT_LE(held, *counted) << shape.name << ", " << call;
            }
        }
        return counts;
    }

    static constexpr struct {
        std::string_view call;
        ScriptData::Decoder decoder;
    } decoders[] = {
        {"GetJsonData", ScriptData::Decoder::Tree},
        {"StringToCJson", ScriptData::Decoder::CJson},
    };
};

// What a decode is counted before it begins must hold whatever is alive at once as it runs: for the tree, the text,
// the parse, the tree it leaves and the tables and lists copied from it; for cjson, the text, the decoder's buffer and
// the VM's tables and strings. The shapes of honest data, at 16 MiB.
TEST_F(DecodeCountTest, TheCountHoldsTheWholeDecodeOfRowsListsAndDistinctStrings) {
    ExpectWithinTheirCounts(ListShapes(), TextSize);
}

TEST_F(DecodeCountTest, TheCountHoldsTheWholeDecodeOfRecordsWithShortKeys) {
    ExpectWithinTheirCounts(RecordShapes(false), TextSize);
}

TEST_F(DecodeCountTest, TheCountHoldsTheWholeDecodeOfRecordsWithLongKeys) {
    ExpectWithinTheirCounts(RecordShapes(true), TextSize);
}

// Near the longest text that may come, a text is refused before anything is built, or decodes within both its count
// and the limit. The commonest honest shapes, a flat list of numbers and a list of records, decode. Under the checkers
// the texts and the limit are a sixteenth as large.
TEST_F(DecodeCountTest, ALongTextIsRefusedOrDecodesWithinItsCountAndTheLimit) {
    const size_t scale = HeapPeak::IsBlockExact ? 1 : 16;
    const size_t bound = std::exchange(ScriptData::maxTextBytes, ScriptData::maxTextBytes / scale);
    const std::string fieldsOf129 = Counted(
        '{', [](size_t field) { return fmt::format(R"("{}":{})", Key(field, false), field); }, '}', 129);
    const struct {
        Shape shape;
        size_t mebibytes;
        bool mustDecode;
    } cases[] = {
        {{"rows of 4,097 numbers", [](size_t size) { return Rows(4097, size); }}, 57, false},
        {{"records of 129 fields",
          [&](size_t size) {
              return Repeated(
                  '[', [&](size_t) { return fieldsOf129; }, ']', size);
          }},
         64,
         false},
        {{"numbers",
          [](size_t size) {
              return Repeated(
                  '[', [](size_t index) { return std::to_string(index % 10); }, ']', size);
          }},
         22,
         true},
        {{"records",
          [](size_t size) {
              return Repeated(
                  '[',
                  [](size_t index) {
                      return fmt::format(R"({{"id":{},"name":"city {}","x":12,"y":3.5}})", index, index);
                  },
                  ']', size);
          }},
         56,
         true},
    };
    for (const auto& [shape, mebibytes, mustDecode] : cases) {
        const std::vector<std::optional<size_t>> counts = ExpectWithinTheirCounts({shape}, mebibytes * MiB / scale);
        for (size_t at = 0; at < counts.size(); ++at) {
            const size_t limit = (decoders[at].decoder == ScriptData::Decoder::CJson ? ScriptData::TablesPerTextByte
                                                                                     : ScriptData::TreePerTextByte) *
                                 ScriptData::maxTextBytes;
            EXPECT_TRUE(counts[at] || !mustDecode) << shape.name << ", " << decoders[at].call;
            if (counts[at]) {
                EXPECT_LE(*counts[at], limit) << shape.name << ", " << decoders[at].call;
            }
        }
    }
    ScriptData::maxTextBytes = bound;
}

}  // namespace
}  // namespace zorva
