#include <gmock/gmock.h>

#include <random>

#include "core/codecs/Base64.h"
#include "core/codecs/Zlib.h"
#include "core/json/JSONCensus.h"
#include "net/NetSettings.h"
#include "net/socket/Payloads.h"
#include "net/socket/SocketConnection.h"
#include "net/wire/Frames.h"
#include "scripting/host/ScriptData.h"
#include "tests/net/support/Bomb.h"
#include "tests/net/support/ResponseBytes.h"
#include "tests/support/HeapPeak.h"
#include "tests/support/Memory.h"

namespace zorva::net {
namespace {

using ::testing::ElementsAre;
using testing::ResponseBytes;

std::vector<std::string> PayloadsOf(FrameReader& reader, std::string_view stream, size_t chunkSize) {
    std::vector<std::string> payloads;
    for (size_t at = 0; at < stream.size(); at += chunkSize) {
        reader.Read(AsBytes(stream.substr(at, chunkSize)),
                    [&](const ResponseFrame& frame) { payloads.emplace_back(AsText(frame.payload)); });
    }
    return payloads;
}

TEST(WireTest, FramesAreReadHoweverTheChunksFall) {
    std::string oversized = ResponseBytes{"abc"};
    oversized[46] = 5;
    const std::string stream = std::string(ResponseBytes{"one"}) +
                               std::string(ResponseBytes{.payload = "x", .format = 1}) + oversized +
                               std::string(ResponseBytes{std::string("a\0b", 3)});
    for (const size_t chunkSize : {1, 5, 49, 4096}) {
        FrameReader reader;
        EXPECT_THAT(PayloadsOf(reader, stream, chunkSize), ElementsAre("one", "", "", std::string("a\0b", 3)))
            << chunkSize;
    }
}

TEST(WireTest, ALongFrameGathersInOneArrayOfItsSize) {
    constexpr size_t size = size_t{32} << 20;
    const std::string frame = ResponseBytes{std::string(size, 'x')};
    FrameReader reader;
    const testing::PeakGrowth memory;
    size_t read = 0;
    for (size_t at = 0; at < frame.size(); at += 4096) {
        reader.Read(AsBytes(std::string_view(frame).substr(at, 4096)),
                    [&](const ResponseFrame& whole) { read = whole.payload.size(); });
    }
    EXPECT_EQ(read, size);
    if (testing::PeakGrowth::IsTheProgramsOwn) {
        EXPECT_LT(memory.Bytes(), size * 5 / 4);  // Growing by doubling, it would copy 32 MiB into 64.
    }
}

TEST(WireTest, AFailureDropsWhatWasHeld) {
    const std::string head = "\x91\x20\x13\x14";
    for (const std::string& bad :
         {std::string(8, 'x'), head + testing::BigEndian(-1), head + testing::BigEndian(38) + std::string(38, '\0')}) {
        FrameReader reader;
        EXPECT_THROW(PayloadsOf(reader, bad + "\x91", 4096), Error);
        EXPECT_THAT(PayloadsOf(reader, std::string(ResponseBytes{"next"}), 8), ElementsAre("next"));
    }
}

TEST(WireTest, MutatedStreamsGiveFramesOrAnError) {
    SocketConnection& connection = SocketConnection::instance();
    const std::string packed(AsText(Zlib::Deflate(AsBytes("second"))));
    std::mt19937 random(14);
    int frames = 0, failures = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string stream =
            std::string(ResponseBytes{"{}"}) + std::string(ResponseBytes{.payload = packed, .isCompressed = true});
        for (int edits = 0; edits < 3; ++edits) stream[random() % stream.size()] = static_cast<char>(random());
        if (round % 4 == 0) {  // A magic, then noise: its length and fields are anything.
            stream.resize(4 + random() % 120);
            std::generate(stream.begin() + 4, stream.end(), [&] { return static_cast<char>(random()); });
        }
        try {
            const size_t chunkSize = 1 + random() % 60;
            for (size_t at = 0; at < stream.size(); at += chunkSize) {
                const std::string_view chunk = std::string_view(stream).substr(at, chunkSize);
                int dest, cmd;
                connection.ParseResponse(AsBytes(chunk), static_cast<int>(chunk.size()), dest, cmd);
            }
        } catch (const std::exception&) {
            ++failures;
        }
        frames += connection.GetResponsesCount();
        connection.Disconnect(false, true, 0);  // Also a new reader.
    }
    EXPECT_GT(frames, 0);
    EXPECT_GT(failures, 0);
}

TEST(WireTest, SequenceNumbersSkipZeroAndTheLargest) {
    EXPECT_EQ(NextSequenceNumber(NextSequenceNumber(INT32_MAX - 2)), 1);
}

TEST(WireTest, ScalarPayloadsKeepTheirKind) {
    const std::pair<const char*, Value> cases[] = {
        {"True", true}, {" -3 ", -3},      {"2.50", 2.5}, {"1e5", "1e5"}, {"2147483648", "2147483648"},
        {" {}", " {}"}, {"1.2.3", "1.2.3"}};
    for (const auto& [text, value] : cases) {
        CJsonVO payload;
        payload.Init(1, 2, AsBytes(text), false);
        EXPECT_EQ(payload.DoHandler(), value) << text;
    }
}

TEST(WireTest, RequestValuesGoOutAsJsonOrBytes) {
    const auto stream = std::make_shared<SocketStream>();
    stream->InitStream(3);
    stream->WriteBytes(std::array<uint8_t, 3>{'a', 0, 'b'});
    const std::pair<Value, std::string> cases[] = {
        {Value(), ""},
        {42, "{}"},
        {MakeList({3, 1, 2}), "[3,1,2]"},
        {MakeTable({{"z", 1}, {"a", "中"}, {"m", MakeList({1.5})}}), R"({"z":1,"a":"中","m":[1.5]})"},
        {stream, std::string("a\0b", 3)}};
    for (const auto& [value, bytes] : cases) EXPECT_EQ(AsText(EncodePayload(value)), bytes) << bytes;
}

TEST(WireTest, ScriptHelpersDecodeJsonAndPackedText) {
    const auto json = [](std::string_view text) {
        return std::string(AsText(EncodePayload(ParseJsonString(text, 1, 2))));
    };
    EXPECT_EQ(json("[1,2]"), "[1,2]");
    EXPECT_EQ(json(R"({"id":5000000000,"n":[7]})"), R"({"id":"5000000000","n":[7]})");
    EXPECT_EQ(ParseJsonString("5000000000", 1, 2), Value(int64_t{5'000'000'000}));
    EXPECT_TRUE(ParseJsonString("null", 1, 2).IsAbsent());
    // Past the bound of what decoding builds, a text counts as one that holds no node.
    const size_t bound = std::exchange(ScriptData::maxTextBytes, 10);
    EXPECT_TRUE(ParseJsonString("[[],[],[],[],[],[],[],[],[],[]]", 1, 2).IsAbsent());
    ScriptData::maxTextBytes = bound;
    EXPECT_EQ(json("[[],[],[],[],[],[],[],[],[],[]]"), "[[],[],[],[],[],[],[],[],[],[]]");
    EXPECT_EQ(DecompressCustomObjectByString(Base64::FromBytes(Zlib::Deflate(AsBytes("城市")))), "城市");
    EXPECT_THROW(DecompressCustomObjectByString(Base64::FromBytes(AsBytes("plain"))), Error);
}

// What the lenient grammar takes beyond JSON counts too: values after the outermost container, which go into it, and
// texts without a colon, each under the empty key in place of the one before. At the longest answer's size both are
// refused before anything is built, and an honest list of records of that size decodes within its count, as do numbers
// whose text a copy keeps, which may be longer than the token they came from.
TEST(WireTest, JsonTheGrammarTakesIsCountedBeforeItIsDecoded) {
    constexpr size_t MiB = size_t{1} << 20;
    const size_t size = testing::HeapPeak::IsBlockExact ? 56 * MiB : 4 * MiB;
    const size_t bound = std::exchange(ScriptData::maxTextBytes, size / 56 * 64);
    const auto repeated = [&](std::string text, std::string_view item, std::string_view last) {
        while (text.size() < size) text += item;
        return text += last;
    };
    std::string records = "[";
    for (int row = 0; records.size() < size; ++row)
        records += fmt::format(R"({{"id":{},"name":"city {}","x":12,"y":3.5}},)", row, row);
    records.back() = ']';
    const size_t rows = std::count(records.begin(), records.end(), '{');
    std::string wide = repeated("[", "-1e14,", "-1e14]");
    const size_t wides = std::count(wide.begin(), wide.end(), ',') + 1;
    const struct {
        std::string_view shape;
        std::string text;
        size_t items;  ///< 0 when the text is refused.
    } cases[] = {
        {"values after the array", repeated("[]", "1,", "1"), 0},
        {"texts without a colon", repeated("{", R"("",)", R"(""})"), 0},
        {"records", std::move(records), rows},
        {"numbers whose text is longer than their token", std::move(wide), wides},
    };
    using Decode = Value (*)(std::string_view);
    const struct {
        std::string_view name;
        Decode decode;
        ScriptData::Decoder decoder;
    } decoders[] = {
        {"GetJsonData", &ScriptData::GetJsonData, ScriptData::Decoder::Tree},
        {"ParseJsonString", [](std::string_view text) { return ParseJsonString(text, 1, 2); },
         ScriptData::Decoder::TreeLongsAsText},
    };
    for (const auto& [shape, text, items] : cases) {
        for (const auto& [name, decode, decoder] : decoders) {
            const JSONCensus census = JSONCensus::Of(text);
            const size_t counted =
                ScriptData::TreeDecodedBytes(text.size(), census, decoder == ScriptData::Decoder::TreeLongsAsText);
            const testing::HeapPeak peak;
            const Value result = decode(text);
            EXPECT_EQ(result.IsList() ? result.AsList()->size() : 0, items) << name << ", " << shape;
            EXPECT_LE(peak.Bytes(), counted) << name << ", " << shape;
            if (items && shape == "records") {
                EXPECT_LT(counted, ScriptData::TreePerTextByte * ScriptData::maxTextBytes * 3 / 4)
                    << "well within the bound";
            }
        }
    }
    ScriptData::maxTextBytes = bound;
}

TEST(WireTest, InflatingStopsAtTheLimit) {
    EXPECT_EQ(NetSettings::maxInflatedBytes, 64 << 20);
    const std::string bomb = testing::ZlibBomb(size_t{256} << 20);
    const testing::PeakGrowth memory;
    EXPECT_THROW(DecompressCustomObjectByString(Base64::FromBytes(AsBytes(bomb))), FormatError);
    if (testing::PeakGrowth::IsTheProgramsOwn) {
        EXPECT_LT(memory.Bytes(), NetSettings::maxInflatedBytes + (50 << 20));
    }

    const size_t limit = std::exchange(NetSettings::maxInflatedBytes, 1000);
    EXPECT_EQ(DecompressCustomObjectByString(Base64::FromBytes(Zlib::Deflate(ToBytes(std::string(1000, 'a'))))),
              std::string(1000, 'a'));
    EXPECT_THROW(DecompressCustomObjectByString(Base64::FromBytes(Zlib::Deflate(ToBytes(std::string(1001, 'a'))))),
                 FormatError);
    NetSettings::maxInflatedBytes = limit;
}

TEST(WireTest, AStreamNeverGrowsAndAFailureLeavesItsPosition) {
    SocketStream stream;
    stream.InitStream(8);
    stream.Write<int32_t>(258);
    EXPECT_THROW(stream.WriteBytes(AsBytes("hello")), IndexError);
    EXPECT_EQ(stream.position, 4);
    stream.CopyIn(MakeBytes(ToBytes("0123456789")), 4, 0);
    EXPECT_EQ(AsText(stream.Bytes()), std::string("\0\0\1\2"
                                                  "0123",
                                                  8));
    EXPECT_EQ(stream.position, 8);

    EXPECT_THROW(stream.CopyIn(MakeBytes({1}), 0, 2), IndexError);
    EXPECT_THROW(stream.CopyIn(MakeBytes({1}), -1, 1), IndexError);
    stream.position = -1;
    EXPECT_THROW(stream.Read<uint8_t>(), IndexError);
}

}  // namespace
}  // namespace zorva::net
