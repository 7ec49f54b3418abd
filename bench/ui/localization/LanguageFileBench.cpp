/*
 * Checks that the time to parse a language file grows in step with its length: 10 times the lines
 * give about 10 if linear, near 100 if quadratic.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "ui/localization/XLocalization.h"

namespace zorva {
namespace {

double ParseSeconds(int lines) {
    std::string file = "Key,English\n";
    for (int line = 0; line < lines; ++line) file += fmt::format("key{},Some text, with [&0&] in it\n", line);
    return bench::CpuSeconds([bytes = MakeBytes(ToBytes(file))] {
        // A new table for each call, so that none finds the text already parsed.
        XLocalization table("Ui.txt");
        table.loadFunction = [&](const std::string&) { return bytes; };
        benchmark::DoNotOptimize(table.Get("key1"));
    });
}

const bench::Ratio linear("localization: a language file 10 times as long", bench::AtMost(12), [] {
    const engine::Engine engine;
    return ParseSeconds(5000) / ParseSeconds(500);
});

}  // namespace
}  // namespace zorva
