// The game server's stream of frames, in chunks of varying sizes, through to the decoded payloads that the dispatch
// hands on. The first byte seeds the chunk sizes.
#include "net/wire/Frames.h"

#include <random>

#include "net/socket/Payloads.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;
using namespace zorva::net;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    std::minstd_rand chunks(input.Byte());
    ByteSpan stream = input.Rest();
    FrameReader reader;
    while (!stream.empty()) {
        const ByteSpan chunk = stream.first(std::min<size_t>(stream.size(), 1 + chunks() % 4096));
        stream = stream.subspan(chunk.size());
        fuzz::Expecting([&] {
            reader.Read(chunk, [](const ResponseFrame& frame) {
                if (frame.payload.empty()) return;
                CJsonVO payload;
                fuzz::Expecting([&] {
                    payload.Init(frame.dest, frame.cmd, frame.payload, frame.isCompressed);
                    // JSON becomes a script table, which takes a script engine: the JSON target covers that text.
                    if (!frame.isCompressed && !CJsonVO::CheckIsJson(frame.payload)) payload.DoHandler();
                    ParseJsonString(AsText(frame.payload), frame.dest, frame.cmd);
                });
            });
        });
    }
    return 0;
}
