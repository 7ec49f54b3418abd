// Records a corpus of seeded battles and replays it in whichever build runs it. It needs no test framework, so that it
// builds for any processor.
//
//   battle_corpus record COUNT [--jobs J]         prints COUNT battles, of the seeds 1 to COUNT, one a line
//   battle_corpus check FILE [--every K] [--part I/N] [--threads T] [--module TDBattle.so]
//                                                 replays every K-th battle (of those, the I-th of each N), on T
//                                                 threads with an environment each; prints each mismatch and, last, "N
//                                                 passed, M failed"
//   battle_corpus frames FILE SEED                prints each frame of one battle's verification, and the trace
//                                                 checksum at its start

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "base/Numbers.h"
#include "battle/core/report/VerifyList.h"
#include "tests/battle/corpus/Corpus.h"

#ifdef ZORVA_BATTLE_MODULE
#include "battle/loader/BattleModule.h"
#endif

using namespace zorva;
using namespace zorva::battle;
using namespace zorva::battle::testing;

namespace {

struct Options {
    int every = 1;
    int part = 0;
    int parts = 1;
    int threads = 1;
    std::string module;
};

std::vector<CorpusBattle> Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) Throw<IoError>("Cannot read {}", path);
    std::vector<CorpusBattle> battles;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) battles.push_back(CorpusBattle::FromLine(line));
    }
    return battles;
}

/// Runs `work(host, index)` for the indices below `count` on `threads` threads, each with a host of its own.
template <class Work>
void OnThreads(size_t count, int threads, const Work& work) {
    std::vector<std::thread> workers;
    for (int worker = 0; worker < threads; ++worker) {
        workers.emplace_back([&, worker] {
            SampleHost host;
            for (size_t i = worker; i < count; i += threads) work(host, i);
        });
    }
    for (std::thread& thread : workers) thread.join();
}

#ifdef ZORVA_BATTLE_MODULE
/// Replays the report in the loaded module, as the client replays a report, and compares what its report says.
std::optional<std::string> CheckInModule(SampleHost& host, const BattleModule& module, const CorpusBattle& battle) {
    const Value heroes = HeroTable(CorpusPlan::Of(host, battle.seed).heroes);
    const auto entry = module.Instantiate(BattleEntry::TypeName);
    entry->Invoke("RunReport", List{MakeBytes(battle.report), heroes, 1.0, 1.0, "1.0", false, -1.0});
    entry->Invoke("Start");
    for (int step = 0; step < FrameLimit && entry->Invoke("CheckIsWin") == Value(-1); ++step) {
        entry->Invoke("Update", List{1.0f / 15});
    }
    const int result = entry->Invoke("CheckIsWin").AsInt32();
    VerifyList replayed;
    replayed.Deserialize(*entry->Invoke("Serialize", List{1.0, 1.0, 1.0, 1.0, "1.0"}).AsBytes());
    entry->Invoke("Destroy");
    if (result == battle.outcome.result && replayed.maxFrame == battle.outcome.frames &&
        replayed.checksum == battle.outcome.checksum) {
        return std::nullopt;
    }
    return fmt::format("replayed in the module as result {}, {} frames, checksum {}", result, replayed.maxFrame,
                       replayed.checksum);
}
#endif

int Record(int count, int jobs) {
    std::vector<std::string> lines(count);
    OnThreads(lines.size(), jobs, [&](SampleHost& host, size_t i) {
        lines[i] = CorpusBattle::Play(host, static_cast<int>(i) + 1).ToLine();
    });
    for (const std::string& line : lines) std::cout << line << '\n';
    return EXIT_SUCCESS;
}

int Check(const std::string& path, const Options& options) {
    const std::vector<CorpusBattle> all = Load(path);
    std::vector<const CorpusBattle*> chosen;
    for (size_t i = 0; i < all.size(); i += options.every) {
        if ((i / options.every) % options.parts == static_cast<size_t>(options.part)) chosen.push_back(&all[i]);
    }

    std::mutex mutex;
    std::map<int, std::string> mismatches;  // By seed, so that the report is in order whatever the threads did.
    const auto check = [&](const CorpusBattle& battle, const auto& replay) {
        std::optional<std::string> mismatch;
        try {
            mismatch = replay(battle);
        } catch (const std::exception& error) {
            mismatch = fmt::format("threw {}", error.what());
        }
        if (!mismatch) return;
        const std::scoped_lock lock(mutex);
        mismatches[battle.seed] = fmt::format("mismatch: seed {}, level {}, recorded as {}; {}", battle.seed,
                                              battle.level, ToText(battle.outcome), *mismatch);
    };

    if (!options.module.empty()) {
#ifdef ZORVA_BATTLE_MODULE
        // A module is loaded once, on the main thread, and its battles run there one after another.
        std::ifstream file(options.module, std::ios::binary);
        if (!file) Throw<IoError>("Cannot read {}", options.module);
        SampleHost host;
        const BattleModule module(ByteArray(std::istreambuf_iterator<char>(file), {}), host);
        for (const CorpusBattle* battle : chosen) {
            check(*battle, [&](const CorpusBattle& one) { return CheckInModule(host, module, one); });
        }
#else
        throw StateError("This build cannot load the battle module");
#endif
    } else {
        OnThreads(chosen.size(), options.threads, [&](SampleHost& host, size_t i) {
            check(*chosen[i], [&](const CorpusBattle& one) {
                std::optional<std::string> mismatch = CheckVerified(host, one);
                return mismatch ? mismatch : CheckPlayedAgain(host, one);
            });
        });
    }
    for (const auto& [seed, text] : mismatches) std::cout << text << '\n';
    std::cout << fmt::format("{} passed, {} failed\n", chosen.size() - mismatches.size(), mismatches.size());
    return mismatches.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Frames(const std::string& path, int seed) {
    for (const CorpusBattle& battle : Load(path)) {
        if (battle.seed != seed) continue;
        SampleHost host;
        for (const auto& [frame, checksum] : FrameChecksums(host, battle))
            std::cout << frame << ' ' << checksum << '\n';
        return EXIT_SUCCESS;
    }
    Throw<KeyError>("The corpus has no battle of the seed {}", seed);
}

int Run(const std::vector<std::string>& arguments) {
    const auto usage = [] {
        std::cerr << "usage: battle_corpus record COUNT [--jobs J] | check FILE [--every K] [--part I/N] "
                     "[--threads T] [--module PATH] | frames FILE SEED\n";
        return 2;
    };
    if (arguments.size() < 2) return usage();
    Options options;
    for (size_t i = 2; i + 1 < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        if (name == "--every") {
            options.every = std::max(1, ParseInt32(value));
        } else if (name == "--part") {
            const std::vector<std::string> fraction = Split(value, '/');
            if (fraction.size() != 2) return usage();
            options.part = ParseInt32(fraction[0]);
            options.parts = std::max(1, ParseInt32(fraction[1]));
        } else if (name == "--threads" || name == "--jobs") {
            options.threads = std::max(1, ParseInt32(value));
        } else if (name == "--module") {
            options.module = value;
        } else {
            return usage();
        }
    }
    if (arguments[0] == "record") return Record(ParseInt32(arguments[1]), options.threads);
    if (arguments[0] == "check") return Check(arguments[1], options);
    if (arguments[0] == "frames" && arguments.size() == 3) return Frames(arguments[1], ParseInt32(arguments[2]));
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
