// Reading and writing the 3 MB letter dictionary. Target: readPlistFile ≤ 15 ms median.
// These are the warm figures: the process already holds the memory a read needs. The
// cold one, a read in a fresh process as the game's splash does it, and the comparison
// with other readers are in bench/plist_peers.sh.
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

// Each read's result lives on while the next file is read, as a loaded dictionary does in
// the game, and is freed (untimed) after it. Freeing each result before the next read
// instead would hand the heap's top back to the system, so every read would fault its
// pages in again: a cost of the benchmark's loop, not of the reader.
template <typename Read>
void readRepeatedly(benchmark::State& state, Read read) {
    std::optional<qe::PlistResult> results[2];
    size_t latest = 0;
    for (auto _ : state) {
        latest ^= 1;
        results[latest] = read();
        if (!results[latest]->ok()) state.SkipWithError(results[latest]->error.message().c_str());
        state.PauseTiming();
        results[latest ^ 1].reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wordDictionaryText().size()));
}

void plistReadFile(benchmark::State& state) {
    const std::string path = "/tmp/plist_bench_words_" + std::to_string(::getpid()) + ".plist";
    qe::writePlistFile(path, qe::bench::makeWordDictionary());
    readRepeatedly(state, [&] { return qe::readPlistFile(path); });
    std::remove(path.c_str());
}
BENCHMARK(plistReadFile)->Unit(benchmark::kMillisecond);

void plistReadString(benchmark::State& state) {
    const std::string& text = wordDictionaryText();
    readRepeatedly(state, [&] { return qe::readPlistString(text, "words.plist"); });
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
