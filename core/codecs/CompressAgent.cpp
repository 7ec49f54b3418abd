/*
 * Runs whole files through the LZMA codec: the input is held in memory, while the output goes to
 * disk piece by piece as the codec hands it on.
 */
#include "core/codecs/CompressAgent.h"

#include "core/codecs/Lzma.h"
#include "core/files/File.h"

namespace zorva {

void CompressAgent::CompressLzmaFile(const std::string& inFile, const std::string& outPath) {
    // Read in full before the output is opened, since both paths may name the same file.
    const ByteArray plain = File::ReadAllBytes(inFile);
    FileStream output(outPath, FileStream::Mode::Replace);
    Lzma::Compress(plain, [&](ByteSpan piece) { output.Write(piece); });
}

void CompressAgent::DecompressLzmaFile(ByteSpan model, const std::string& outPath) {
    FileStream output(outPath, FileStream::Mode::Replace);
    Lzma::Decompress(model, [&](ByteSpan piece) { output.Write(piece); });
}

void CompressAgent::DecompressLzmaFilePath(const std::string& inFile, const std::string& outPath) {
    DecompressLzmaFile(File::ReadAllBytes(inFile), outPath);
}

}  // namespace zorva
