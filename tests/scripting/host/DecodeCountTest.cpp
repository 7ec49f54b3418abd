#include <fmt/format.h>
#include <gmock/gmock.h>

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
    std::string (*make)(size_t size);
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

std::string Rows(size_t numbers, size_t size) {
    const std::string row = Repeated(
        '[', [](size_t) { return "1"; }, ']', 2 * numbers - 1);
    return Repeated(
        '[', [&](size_t) { return row; }, ']', size);
}

std::string Records(size_t fields, bool isLongKey, char valueKind, size_t size) {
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
    return Repeated(
        '[', [&](size_t) { return record; }, ']', size);
}

template <size_t Numbers>
std::string RowsOf(size_t size) {
    return Rows(Numbers, size);
}

template <size_t Fields, bool IsLongKey, char ValueKind>
std::string RecordsOf(size_t size) {
    return Records(Fields, IsLongKey, ValueKind, size);
}

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes = {
        {"Rows1", RowsOf<1>},
        {"Rows2", RowsOf<2>},
        {"Rows16", RowsOf<16>},
        {"Rows17", RowsOf<17>},
        {"Rows33", RowsOf<33>},
        {"Rows65", RowsOf<65>},
        {"Rows129", RowsOf<129>},
        {"Rows1025", RowsOf<1025>},
        {"Rows4097", RowsOf<4097>},
        {"Rows65537", RowsOf<65537>},
        {"Numbers",
         [](size_t size) {
             return Repeated(
                 '[', [](size_t index) { return std::to_string(index % 1000); }, ']', size);
         }},
        {"Texts",
         [](size_t size) {
             return Repeated(
                 '[', [](size_t index) { return fmt::format(R"("t{:07}")", index); }, ']', size);
         }},
        {"LongTexts",
         [](size_t size) {
             return Repeated(
                 '[', [](size_t index) { return fmt::format(R"("text {:011}")", index); }, ']', size);
         }},
        {"Mixed",
         [](size_t size) {
             return Repeated(
                 '[',
                 [](size_t index) {
                     return fmt::format(R"({{"id":{},"name":"city {}","x":12,"y":3.5,"open":true,"tags":["a","b"]}})",
                                        index, index);
                 },
                 ']', size);
         }},
        {"Nested",
         [](size_t size) {
             return Repeated(
                 '[',
                 [](size_t index) { return fmt::format(R"({{"a":{{"b":[{},{{"c":"x"}},[[]]]}},"d":{{}}}})", index); },
                 ']', size);
         }},
    };
#define ZORVA_RECORDS(fields)                                                             \
    shapes.push_back({"Records" #fields "Numbers", RecordsOf<fields, false, 'n'>});       \
    shapes.push_back({"Records" #fields "Texts", RecordsOf<fields, false, 't'>});         \
    shapes.push_back({"Records" #fields "Empty", RecordsOf<fields, false, 'e'>});         \
    shapes.push_back({"Records" #fields "LongKeyNumbers", RecordsOf<fields, true, 'n'>}); \
    shapes.push_back({"Records" #fields "LongKeyTexts", RecordsOf<fields, true, 't'>});   \
    shapes.push_back({"Records" #fields "LongKeyEmpty", RecordsOf<fields, true, 'e'>});
    ZORVA_RECORDS(1)
    ZORVA_RECORDS(8)
    ZORVA_RECORDS(17)
    ZORVA_RECORDS(33)
    ZORVA_RECORDS(65)
    ZORVA_RECORDS(129)
    ZORVA_RECORDS(257)
    ZORVA_RECORDS(1025)
#undef ZORVA_RECORDS
    return shapes;
}

class DecodeCountTest : public testing::ScriptTest, public ::testing::WithParamInterface<Shape> {};

// What a decode is counted before it begins must hold whatever is alive at once as it runs: for the tree, the text,
// the parse, the tree it leaves and the tables and lists copied from it; for cjson, the text, the decoder's copy of it
// and the VM's tables. Each is measured as a script calls the helper and keeps what it gives.
TEST_P(DecodeCountTest, TheCountHoldsTheWholeDecode) {
    const std::string text = GetParam().make(TextSize);
    SetGlobal("text", text);
    const struct {
        std::string_view call;
        ScriptData::Decoder decoder;
    } decoders[] = {
        {"GetJsonData", ScriptData::Decoder::Tree},
        {"StringToCJson", ScriptData::Decoder::CJson},
    };
    for (const auto& [call, decoder] : decoders) {
        const size_t counted = ScriptData::RequireDecodable(text, decoder);
        RunLua("collectgarbage()");
        const HeapPeak peak;
        RunLua(fmt::format("kept = GameFrameWork.LuaManager.{}(text)", call));
        const size_t held = peak.Bytes();
        EXPECT_EQ(RunLua("return kept ~= nil"), Value(true)) << call;
        RunLua("kept = nil; collectgarbage()");
        std::printf("%s, %s: %zu bytes, peak %.3f of a count of %.2f a byte\n", GetParam().name.c_str(),
                    std::string(call).c_str(), text.size(), static_cast<double>(held) / counted,
                    static_cast<double>(counted) / text.size());
        EXPECT_LE(held, counted) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DecodeCountTest, ::testing::ValuesIn(Shapes()),
                         [](const auto& info) { return info.param.name; });

struct LargeText {
    Shape shape;
    size_t mebibytes;
    /// Else it may be refused before anything is built.
    bool mustDecode;
};

void PrintTo(const LargeText& large, std::ostream* out) {
    *out << large.shape.name << " of " << large.mebibytes << " MiB";
}

class LargeTextTest : public testing::ScriptTest, public ::testing::WithParamInterface<LargeText> {};

// Near the longest text that may come, a text is refused before anything is built, or decodes within both its count
// and the limit. The commonest honest shapes, a flat list of numbers and a list of records, decode. Under the checkers
// the text and the limit are a sixteenth as large.
TEST_P(LargeTextTest, IsRefusedOrDecodesWithinItsCountAndTheLimit) {
    const size_t scale = HeapPeak::IsBlockExact ? 1 : 16;
    const size_t bound = std::exchange(ScriptData::maxTextBytes, ScriptData::maxTextBytes / scale);
    const std::string text = GetParam().shape.make(GetParam().mebibytes * MiB / scale);
    SetGlobal("text", text);
    const struct {
        std::string_view call;
        ScriptData::Decoder decoder;
        size_t perTextByte;
    } decoders[] = {
        {"GetJsonData", ScriptData::Decoder::Tree, ScriptData::TreePerTextByte},
        {"StringToCJson", ScriptData::Decoder::CJson, ScriptData::TablesPerTextByte},
    };
    for (const auto& [call, decoder, perTextByte] : decoders) {
        std::optional<size_t> counted;
        try {
            counted = ScriptData::RequireDecodable(text, decoder);
        } catch (const FormatError&) {
        }
        EXPECT_TRUE(counted || !GetParam().mustDecode) << call;
        RunLua("collectgarbage()");
        const HeapPeak peak;
        RunLua(fmt::format("kept = GameFrameWork.LuaManager.{}(text)", call));
        const size_t held = peak.Bytes();
        EXPECT_EQ(RunLua("return kept ~= nil"), Value(counted.has_value())) << call;
        RunLua("kept = nil; collectgarbage()");
        if (!counted) {
            TakeErrors();
            continue;
        }
        std::printf("%s of %zu MiB, %s: peak %zu MB, count %zu MB, limit %zu MB\n", GetParam().shape.name.c_str(),
                    GetParam().mebibytes, std::string(call).c_str(), held / 1000000, *counted / 1000000,
                    perTextByte * ScriptData::maxTextBytes / 1000000);
        EXPECT_LE(held, *counted) << call;
        EXPECT_LE(*counted, perTextByte * ScriptData::maxTextBytes) << call;
    }
    ScriptData::maxTextBytes = bound;
}

INSTANTIATE_TEST_SUITE_P(Honest, LargeTextTest,
                         ::testing::Values(LargeText{{"Rows4097", RowsOf<4097>}, 57, false},
                                           LargeText{{"Records129", RecordsOf<129, false, 'n'>}, 64, false},
                                           LargeText{{"Numbers",
                                                      [](size_t size) {
                                                          return Repeated(
                                                              '[',
                                                              [](size_t index) { return std::to_string(index % 10); },
                                                              ']', size);
                                                      }},
                                                     22,
                                                     true},
                                           LargeText{{"Records",
                                                      [](size_t size) {
                                                          return Repeated(
                                                              '[',
                                                              [](size_t index) {
                                                                  return fmt::format(
                                                                      R"({{"id":{},"name":"city {}","x":12,"y":3.5}})",
                                                                      index, index);
                                                              },
                                                              ']', size);
                                                      }},
                                                     56,
                                                     true}),
                         [](const auto& info) { return info.param.shape.name; });

}  // namespace
}  // namespace zorva
