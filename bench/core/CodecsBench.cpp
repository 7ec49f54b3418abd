#include <lz4.h>

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "base/Errors.h"
#include "bench/support/Ratio.h"
#include "core/codecs/LZCompresser.h"
#include "core/codecs/Zlib.h"
#include "tests/support/Folders.h"

namespace zorva {
namespace {

constexpr size_t InflatedSize = size_t{64} << 20;

/// 64 MiB of text like that of the game server's answers: JSON rows that deflate to about a quarter.
ByteArray AnswerText() {
    std::string text = "[";
    for (int id = 1000; text.size() < InflatedSize; ++id) {
        text += fmt::format(R"({{"id":{0},"name":"city_{0}","x":{1},"y":{2},"owner":{3},"troops":[{1},{2},{4}]}},)", id,
                            id * 7 % 1201, id * 13 % 1201, id * 31 % 99991, id % 60);
    }
    text.resize(InflatedSize);
    return ToBytes(text);
}

/// Told the size, which a block does not say.
void Lz4OwnDecode(const ByteArray& block) {
    const auto plain = std::make_unique_for_overwrite<char[]>(InflatedSize);
    if (LZ4_decompress_safe(AsText(block).data(), plain.get(), static_cast<int>(block.size()),
                            static_cast<int>(InflatedSize)) < 0)
        throw FormatError("The bench's block does not decode");
    benchmark::DoNotOptimize(plain.get());
}

// Both sides make the array that they fill: zlib's own is told the size beforehand, which a stream does not say.
const bench::Ratio inflate("core: inflating 64 MiB with the limit against zlib's own inflate", bench::AtMost(1.2), [] {
    const ByteArray compressed = Zlib::Deflate(AnswerText());
    return bench::CpuRatio([&] { benchmark::DoNotOptimize(Zlib::Inflate(compressed, InflatedSize)); },
                           [&] {
                               const auto plain = std::make_unique_for_overwrite<uint8_t[]>(InflatedSize);
                               uLongf size = InflatedSize;
                               if (uncompress(plain.get(), &size, compressed.data(), compressed.size()) != Z_OK)
                                   throw FormatError("The bench's stream does not inflate");
                               benchmark::DoNotOptimize(plain.get());
                           });
});

// A block does not say its size, which LZ4's own decode is told here.
const bench::Ratio lz4("core: decoding a 64 MiB LZ4 block against LZ4's own decode", bench::AtMost(1.6), [] {
    const ByteArray block = LZCompresser::Compress(AnswerText());
    return bench::CpuRatio([&] { benchmark::DoNotOptimize(LZCompresser::DecompressForByte(block)); },
                           [&] { Lz4OwnDecode(block); });
});

// A bundle is decoded as it goes into its file, which takes the processor's time of the copy into the page cache too.
const bench::Ratio lz4ToFile("core: decoding a 64 MiB LZ4 block into a file against LZ4's own decode into memory",
                             bench::AtMost(1.6), [] {
                                 const ByteArray block = LZCompresser::Compress(AnswerText());
                                 const testing::TempFolder folder;
                                 const std::string path = folder.Path("plain");
                                 return bench::CpuRatio([&] { LZCompresser::DecompressFile(block, path); },
                                                        [&] { Lz4OwnDecode(block); });
                             });

}  // namespace
}  // namespace zorva
