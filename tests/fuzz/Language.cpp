// A language file, in either of its forms, and the look-ups in it. The keys come first, each ended by a line feed,
// then a zero byte and the file.
#include "base/Text.h"
#include "tests/fuzz/support/Input.h"
#include "ui/localization/XLocalization.h"

using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const std::string_view keys = AsText(input.Until(0));
    const auto file = std::make_shared<ByteArray>(ToBytes(input.RestText()));
    fuzz::Expecting([&] {
        const auto texts = std::make_shared<XLocalization>("Fuzz");
        texts->loadFunction = [&](const std::string&) { return file; };
        for (const std::string& key : Split(keys, '\n')) texts->Get(key);
        texts->Get("");
    });
    return 0;
}
