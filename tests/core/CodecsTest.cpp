#include <gmock/gmock.h>
#include <lz4.h>

#include <random>
#include <set>

#include "base/Errors.h"
#include "core/codecs/Base64.h"
#include "core/codecs/CompressAgent.h"
#include "core/codecs/HashAlgorithms.h"
#include "core/codecs/JSONBinary.h"
#include "core/codecs/LZCompresser.h"
#include "core/codecs/Lzma.h"
#include "core/codecs/MD5Util.h"
#include "core/codecs/Zlib.h"
#include "tests/support/Folders.h"

namespace zorva {
namespace {

using namespace std::string_literals;

std::string Noise(size_t length) {
    std::mt19937 random(length);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 40 * 6);
    return bytes;
}

struct Codecs : ::testing::Test {
    /// What a shell command, run in the folder, prints.
    std::string Shell(const std::string& command) const {
        EXPECT_EQ(std::system(fmt::format("cd '{}' && {} > printed", folder.Path(), command).c_str()), 0) << command;
        return folder.Read("printed");
    }

    const std::vector<std::string> samples{"", "a", Noise(200'000), std::string(3'000'000, 'z')};
    testing::TempFolder folder;
};

TEST_F(Codecs, LzmaAgreesWithXz) {
    for (const std::string& plain : samples) {
        CompressAgent::CompressLzmaFile(folder.Write("plain", plain), folder.Path("ours"));
        EXPECT_TRUE(Shell("xz --format=lzma -d < ours") == plain);
        EXPECT_TRUE(AsText(Lzma::Decompress(AsBytes(folder.Read("ours")))) == plain);

        CompressAgent::DecompressLzmaFile(AsBytes(Shell("xz --format=lzma -1 < plain")), folder.Path("back"));
        EXPECT_TRUE(folder.Read("back") == plain);
    }
    EXPECT_TRUE(
        AsText(Lzma::Compress(AsBytes("abc"))).starts_with(std::string_view("\x5D\0\0\x40\0\3\0\0\0\0\0\0\0", 13)));
}

TEST_F(Codecs, DigestsAndBase64AgreeWithTheShellTools) {
    for (const std::string& plain : samples) {
        const std::string path = folder.Write("plain", plain);
        EXPECT_EQ(MD5Util::GetMD5(plain), ToUpper(Shell("md5sum plain").substr(0, 32)));
        EXPECT_EQ(MD5Util::GetMD5WithFile(path), MD5Util::GetMD5(plain));
        EXPECT_TRUE(Base64::FromBytes(AsBytes(plain)) == Shell("base64 -w0 plain"));
        EXPECT_TRUE(AsText(Base64::ToBytes(Shell("base64 plain"))) == plain);
    }
}

TEST_F(Codecs, Base64IsStrictAndKnowsEncodings) {
    for (const char* text : {"YQ", "Y!==", "Y===", "YQ==YQ==", "===="})
        EXPECT_THROW(Base64::ToBytes(text), FormatError) << text;
    EXPECT_EQ(Base64::EncodeBase64(TextEncoding::Utf16, "中"), "LU4=");
    EXPECT_EQ(Base64::DecodeBase64(TextEncoding::Utf16, "LU4="), "中");
}

TEST_F(Codecs, Lz4RoundTripsThroughFiles) {
    for (const std::string& plain : samples) {
        CompressAgent::CompressFile(folder.Write("plain", plain), folder.Path("packed"));
        CompressAgent::DecompressFilePath(folder.Path("packed"), folder.Path("back"));
        EXPECT_TRUE(folder.Read("back") == plain);
    }
}

TEST_F(Codecs, Lz4SaysWhyABlockIsRefused) {
    const std::string packed(AsText(LZCompresser::Compress(AsBytes(Noise(5000)))));
    // A literal, a match one byte back of 19 bytes and 255 more for each byte of 255 after it, then 5 literals.
    const auto longMatch = [](size_t more) {
        return "\x1F\x61\x01\x00"s + std::string(more, '\xFF') + "\x00\x50tail!"s;
    };
    const std::string tooLong = longMatch(size_t{LZ4_MAX_INPUT_SIZE} / 255 + 1);
    const uint64_t tooLongSize = 1 + 19 + 255 * (tooLong.size() - 11) + 5;
    struct Case {
        std::string block;
        std::string message;
        uint64_t limit = UINT64_MAX;
    };
    const Case cases[] = {
        {"", "The data is not an LZ4 block"},
        {std::string(100'000, '\xFF'), "The data is not an LZ4 block"},
        {packed.substr(0, packed.size() / 2), "The data is not an LZ4 block"},
        {"\x10\x61\x00\x00\x50hello"s, "The data is not an LZ4 block"},  // An offset of 0.
        {"\x10\x61\x02\x00\x50hello"s, "The data is not an LZ4 block"},  // A match before the start.
        // Where LZ4 stops reading: an offset fewer than 8 bytes before the end, after a run that begins near it or
        // is not short, and a long match's length that ends fewer than 4 bytes before it.
        {"\x14\x61\x01\x00\x10\x62"s, "The data is not an LZ4 block"},
        {"\xF0\x00"s + std::string(15, 'a') + "\x01\x00\x40"s + "abcd", "The data is not an LZ4 block"},
        {"\xBF"s + std::string(11, 'a') + "\x01\x00\x00\x20xy"s, "The data is not an LZ4 block"},
        {tooLong, fmt::format("The LZ4 block expands past the limit of {} bytes: its {} bytes would make {}",
                              LZ4_MAX_INPUT_SIZE, tooLong.size(), tooLongSize)},
        {packed,
         fmt::format("The LZ4 block expands past the limit of 4999 bytes: its {} bytes would make 5000", packed.size()),
         4999},
    };
    for (const auto& [block, message, limit] : cases) {
        for (const bool isInPieces : {false, true}) {
            try {
                isInPieces ? LZCompresser::DecompressTo(
                                 AsBytes(block), [](ByteSpan) { ADD_FAILURE(); }, limit)
                           : LZCompresser::DecompressForByte(AsBytes(block), limit).size();
                ADD_FAILURE() << block.size();
            } catch (const FormatError& error) {
                EXPECT_EQ(error.what(), message) << block.size();
            }
        }
    }
    EXPECT_EQ(LZCompresser::DecompressForByte(AsBytes(packed), 5000).size(), 5000);
    EXPECT_TRUE(AsText(LZCompresser::DecompressForByte(AsBytes(longMatch(1000)))) ==
                std::string(1 + 19 + 255 * 1000, 'a') + "tail!");
}

/// What LZ4's own decoder makes of a block, told nothing of its size: it is given 4 times the block's size, and 4
/// times more on each failure, up to as much as a block can make; or "!" when it never decodes.
std::string Lz4Own(ByteSpan block) {
    const uint64_t most = 255 * block.size() + 16;
    for (uint64_t capacity = 4 * block.size();; capacity = std::min(std::max<uint64_t>(4 * capacity, 4), most)) {
        std::string plain(capacity, '\0');
        const int length = LZ4_decompress_safe(AsText(block).data(), plain.data(), static_cast<int>(block.size()),
                                               static_cast<int>(capacity));
        if (length >= 0) return plain.substr(0, length);
        if (capacity == most) return "!";
    }
}

/// What `DecompressForByte` makes, or the error's text after "!".
std::string Whole(ByteSpan block) {
    try {
        return std::string(AsText(LZCompresser::DecompressForByte(block)));
    } catch (const FormatError& error) {
        return "!" + std::string(error.what());
    }
}

/// The plain bytes in pieces, or the error's text after "!".
std::string InPieces(ByteSpan block, size_t* largest = nullptr) {
    std::string plain;
    try {
        const uint64_t size = LZCompresser::DecompressTo(block, [&](ByteSpan piece) {
            plain += AsText(piece);
            if (largest) *largest = std::max(*largest, piece.size());
        });
        EXPECT_EQ(size, plain.size());
        return plain;
    } catch (const FormatError& error) {
        return "!" + std::string(error.what());
    }
}

TEST_F(Codecs, Lz4DecodesInPiecesAsInOne) {
    std::mt19937 random(7);
    const auto randomBytes = [&](size_t length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    };
    std::string window = randomBytes(65'535), far;  // Its matches reach as far back as a match can, across each slide.
    for (int i = 0; i < 20; ++i) {
        window[random() % window.size()] = 'x';
        far += window;
    }
    std::string periods;  // Matches that overlap what they make.
    for (size_t period = 2; period < 17; ++period) {
        for (int i = 0; i < 30'000; ++i) periods += static_cast<char>('a' + i % period);
    }
    const std::string literals = randomBytes(3 * LZCompresser::PieceSize);  // One run, handed on where it lies.
    for (const std::string& plain : {""s, "a"s, far, periods, literals + far + literals, Noise(2'000'000)}) {
        size_t largest = 0;
        EXPECT_TRUE(InPieces(LZCompresser::Compress(AsBytes(plain)), &largest) == plain) << plain.size();
        if (plain == far || plain == periods) {
            EXPECT_LE(largest, LZCompresser::PieceSize + 65'536);
        }
    }

    // Damaged blocks: both ways agree on each, in the bytes or in the error.
    const ByteArray good = LZCompresser::Compress(AsBytes(periods.substr(0, 4000) + Noise(3000) + far.substr(0, 9000)));
    for (int round = 0; round < 4000; ++round) {
        ByteArray block = good;
        for (unsigned count = 1 + random() % 3; count > 0; --count) block[random() % block.size()] = random();
        if (round % 4 == 0) block.resize(random() % block.size());
        EXPECT_TRUE(InPieces(block) == Whole(block)) << round;
    }
}

// Other compressors may end a block nearer its last match than LZ4's own does, which LZ4's decoder allows.
TEST_F(Codecs, Lz4DecodesWhatLz4DecodesNearTheEnd) {
    // The last match, 6 bytes at offset 32, starts 11 bytes before the end.
    const std::string nearEnd =
        "\xFB\x02"
        "Abcdefghijklmnop0\x01\x00\x02\x20\x00\x50ghijk"s;
    ASSERT_EQ(nearEnd.size(), 30);
    struct Case {
        std::string block;
        std::string plain;
    };
    const Case cases[] = {
        {nearEnd, "Abcdefghijklmnop0000000000000000Abcdefghijk"},
        {"\x10\x61\x01\x00\x50hello"s, "aaaaahello"},                             // A match 5 bytes before the end.
        {"\xE0" + std::string(14, 'b') + "\x01\x00\x00"s, std::string(18, 'b')},  // The last run is empty.
    };
    for (const auto& [block, plain] : cases) {
        EXPECT_TRUE(Whole(AsBytes(block)) == plain) << plain;
        EXPECT_TRUE(InPieces(AsBytes(block)) == plain) << plain;
        EXPECT_TRUE(Lz4Own(AsBytes(block)) == plain) << plain;
        for (size_t cut = 0; cut < block.size(); ++cut) {  // The first bytes may be a block too, or not.
            const ByteSpan first = AsBytes(block).first(cut);
            EXPECT_TRUE(Whole(first) == InPieces(first)) << plain << " " << cut;
            EXPECT_EQ(Whole(first).starts_with("!"), Lz4Own(first).starts_with("!")) << plain << " " << cut;
        }
    }

    // After a sequence that fills the pieces but for 0 to 45 bytes, the piece ends before one or another run of
    // literals or match of the block, or after them all; the last match reaches back across it.
    const std::string prefix = Noise(1000);
    const size_t full = LZCompresser::PieceSize + 65'536;
    std::set<size_t> splits;
    for (size_t left = 0; left <= 45; ++left) {
        const size_t more = full - left - prefix.size() - 19;  // The prefix, then a match of 1000 bytes back.
        const std::string block = "\xFF"s + std::string((prefix.size() - 15) / 255, '\xFF') +
                                  static_cast<char>((prefix.size() - 15) % 255) + prefix + "\xE8\x03"s +
                                  std::string(more / 255, '\xFF') + static_cast<char>(more % 255) + nearEnd;
        std::string plain;
        while (plain.size() < full - left) plain += prefix;
        plain = plain.substr(0, full - left) + cases[0].plain;
        size_t made = 0;
        const uint64_t size = LZCompresser::DecompressTo(AsBytes(block), [&](ByteSpan piece) {
            EXPECT_TRUE(AsText(piece) == std::string_view(plain).substr(made, piece.size())) << left;
            made += piece.size();
            if (made >= full - left && made < plain.size()) splits.insert(made - (full - left));
        });
        EXPECT_EQ(size, plain.size());
        EXPECT_TRUE(Whole(AsBytes(block)) == plain) << left;
    }
    EXPECT_EQ(splits, (std::set<size_t>{0, 17, 32, 38}));

    // Short blocks of a few sequences, whose runs, matches and lengths lie near the end in every way, some cut short:
    // both ways decode what LZ4's own decodes, alike, and refuse the rest. None has the offset 0, which LZ4 lets pass.
    std::mt19937 random(11);
    const auto length = [](std::string& block, size_t more) {
        for (; more >= 255; more -= 255) block += '\xFF';
        block += static_cast<char>(more);
    };
    for (int round = 0; round < 20'000; ++round) {
        std::string block;
        size_t made = 0;
        for (unsigned count = random() % 4; count > 0; --count) {
            const size_t literals = random() % 3 == 0 ? random() % 40 : random() % 8;
            const size_t match = 4 + (random() % 3 == 0 ? random() % 300 : random() % 16);
            block += static_cast<char>(std::min<size_t>(literals, 15) << 4 | std::min<size_t>(match - 4, 15));
            if (literals >= 15) length(block, literals - 15);
            block += Noise(literals);
            made += literals;
            const size_t offset = 1 + random() % (made + 3);  // Now and then past the start.
            block += {static_cast<char>(offset & 255), static_cast<char>(offset >> 8)};
            if (match >= 19) length(block, match - 19);
            made += match;
        }
        const size_t last = random() % 3 == 0 ? random() % 40 : random() % 8;
        block += static_cast<char>(std::min<size_t>(last, 15) << 4);
        if (last >= 15) length(block, last - 15);
        block += Noise(last);
        if (round % 8 == 0) block.resize(random() % block.size());
        const std::string whole = Whole(AsBytes(block));
        EXPECT_TRUE(whole == InPieces(AsBytes(block))) << round;
        EXPECT_TRUE(whole.starts_with("!") ? Lz4Own(AsBytes(block)) == "!" : Lz4Own(AsBytes(block)) == whole) << round;
    }
}

TEST_F(Codecs, DamagedInputFailsInBoundedMemory) {
    const ByteArray packed = Lzma::Compress(AsBytes(Noise(5000)));
    for (const size_t length : {size_t{0}, size_t{12}, size_t{13}, packed.size() / 2}) {
        EXPECT_THROW(Lzma::Decompress(ByteSpan(packed).first(length)), FormatError) << length;
    }
    ByteArray hugeHeader = packed;
    std::fill_n(hugeHeader.begin() + 1, 11, 0xFF);
    EXPECT_THROW(Lzma::Decompress(hugeHeader), FormatError);
    ByteArray badProperties = packed;
    badProperties[0] = 0xFF;
    EXPECT_THROW(Lzma::Decompress(badProperties), FormatError);
}

TEST_F(Codecs, ZlibInflatesUpToItsLimit) {
    const std::string text = Noise(100'000), zeros(20'000'000, '\0');  // Zeros outgrow the first guess of the size.
    const std::string trailing = std::string(AsText(Zlib::Deflate(AsBytes(text)))) + "junk";
    const std::string cut = std::string(AsText(Zlib::Deflate(AsBytes(text)))).substr(0, 5000);
    struct Case {
        std::string plain;
        size_t limit;
        const char* failure;  ///< Null when it inflates.
    };
    const Case cases[] = {
        {"", 0, nullptr},
        {"a", 0, "Bad zlib data: it inflates to more than 0 bytes"},
        {text, text.size(), nullptr},
        {text, text.size() - 1, "Bad zlib data: it inflates to more than 99999 bytes"},
        {zeros, SIZE_MAX, nullptr},
        {zeros, zeros.size(), nullptr},
        {zeros, zeros.size() - 1, "Bad zlib data: it inflates to more than 19999999 bytes"},
    };
    for (const Case& test : cases) {
        const ByteArray compressed = Zlib::Deflate(AsBytes(test.plain));
        if (!test.failure) {
            EXPECT_TRUE(AsText(Zlib::Inflate(compressed, test.limit)) == test.plain) << test.limit;
            continue;
        }
        try {
            Zlib::Inflate(compressed, test.limit);
            ADD_FAILURE() << test.limit;
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), test.failure);
        }
    }
    EXPECT_TRUE(AsText(Zlib::Inflate(AsBytes(trailing), text.size())) == text);
    EXPECT_THROW(Zlib::Inflate(AsBytes(cut)), FormatError);
    EXPECT_THROW(Zlib::Inflate(AsBytes(text)), FormatError);
}

TEST(FrameChecksum, TakesBytesAndShiftsAsSigned) {
    EXPECT_EQ(HashAlgorithms::fnvHash({}), -1494218850);
    EXPECT_EQ(HashAlgorithms::fnvHash(AsBytes("abc")), -34757373);
    EXPECT_EQ(HashAlgorithms::fnvHash(AsBytes("\xC3\xA9")), -994153330);
}

TEST(JSONBinary, WritesTagsAndPayloads) {
    const JSONNode tree = JSON::Parse("{k:[true,null,1]}");
    tree["k"].Add(-2);
    EXPECT_EQ(json::SaveToBinaryStream(tree),
              (ByteArray{2, 1, 0, 0, 0, 1,    'k',  1, 4,   0,   0,   0,   6,   1,   5,   4,  0,
                         0, 0, 0, 0, 0, 0xF0, 0x3F, 8, 254, 255, 255, 255, 255, 255, 255, 255}));
    tree.Set("long text", std::string(300, 'x'));
    EXPECT_EQ(json::LoadFromBinaryBase64(json::SaveToBinaryBase64(tree)).ToString(), tree.ToString());

    EXPECT_THAT([] { json::LoadFromBinaryStream(ByteArray{7}); },
                ::testing::ThrowsMessage<FormatError>("Error deserializing JSON. Unknown tag: None"));
    EXPECT_THROW(json::LoadFromBinaryStream(ByteArray(1 << 20, 1)), FormatError);
}

}  // namespace
}  // namespace zorva
