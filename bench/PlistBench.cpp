// Reading and writing the 3 MB letter dictionary. Target: readPlistFile ≤ 15 ms median.
// Whole-process comparison with other readers: bench/plist_peers.sh.
//   build/bench/benchmarks --benchmark_filter=plist --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "bench/tools/WordDictionary.h"
#include "engine/base/Plist.h"

namespace {

// Built on the first call and kept, so later benchmarks reuse the same text. Callers use it
// outside their timed loops, where building it costs them nothing.
const std::string& wordDictionaryText() {
    static const std::string text = qe::writePlistString(qe::bench::makeWordDictionary());
    return text;
}

void plistReadFile(benchmark::State& state) {
    // The process id keeps two benchmark runs at the same time from writing to or deleting each
    // other's file.
    const std::string path = "/tmp/plist_bench_words_" + std::to_string(::getpid()) + ".plist";
    qe::writePlistFile(path, qe::bench::makeWordDictionary());
    // Declared outside the loop so that the old result can be destroyed at a chosen point, while
    // the clock is stopped.
    std::optional<qe::PlistResult> r;
    for (auto _ : state) {
        r = qe::readPlistFile(path);
        if (!r->ok()) state.SkipWithError(r->error.message().c_str());
        // Freeing the 70,000 words is not part of reading them.
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    // Total bytes over all iterations, from which the library reports a throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wordDictionaryText().size()));
}
BENCHMARK(plistReadFile)->Unit(benchmark::kMillisecond);

void plistReadString(benchmark::State& state) {
    const std::string& text = wordDictionaryText();
    std::optional<qe::PlistResult> r;
    for (auto _ : state) {
        // Parses from memory, so the difference from plistReadFile shows what file access adds.
        r = qe::readPlistString(text, "words.plist");
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(plistReadString)->Unit(benchmark::kMillisecond);

void plistWriteString(benchmark::State& state) {
    // The dictionary is made once, before timing starts; the loop measures writing alone,
    // including the release of each returned string.
    const qe::Value words = qe::bench::makeWordDictionary();
    for (auto _ : state) benchmark::DoNotOptimize(qe::writePlistString(words));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wordDictionaryText().size()));
}
BENCHMARK(plistWriteString)->Unit(benchmark::kMillisecond);

// The word look-up Word Battle does for every played word: letter, then number.
void plistWordLookUp(benchmark::State& state) {
    const qe::Value words = qe::bench::makeWordDictionary();
    const qe::ValueMap& letters = words.asDictionary();
    int i = 0;
    for (auto _ : state) {
        // Keys run from "1" to kWordsPerLetter and then start again, so successive look-ups ask
        // for different words. Building the key string is part of the measured time.
        const std::string key = std::to_string(1 + i++ % qe::bench::kWordsPerLetter);
        // Relies on the generated dictionary having a "q" entry, because the result of the first
        // find is dereferenced at once.
        const qe::Value* word = letters.find("q")->asDictionary().find(key);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(plistWordLookUp);

}  // namespace
