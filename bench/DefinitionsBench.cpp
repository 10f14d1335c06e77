// Definition look-ups as a word bubble makes them. Targets: the first look-up, which reads
// "definitions.plist", at most 30 ms; every later one at most 20 µs (medians).

#include <benchmark/benchmark.h>

#include <iterator>

#include "kit/Definitions.h"

namespace {

// Bases, forms of each kind and a word with no entry, as players tap them.
constexpr const char* kWords[] = {"walk",   "geese",  "running", "happier", "best",  "went",
                                  "Tables", "oceans", "quickly", "qzx",     "stone", "eaten"};

void BM_FirstDefinitionLookup(benchmark::State& state) {
    for (auto _ : state) {
        // Freeing the file loaded before is no part of a first look-up.
        state.PauseTiming();
        qm::resetDefinitions();
        state.ResumeTiming();
        auto d = qm::lookupDefinition("walk");
        if (!d) {
            state.SkipWithError("definitions.plist did not load");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_FirstDefinitionLookup)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

void BM_LaterDefinitionLookup(benchmark::State& state) {
    qm::resetDefinitions();
    if (!qm::lookupDefinition("walk")) state.SkipWithError("definitions.plist did not load");
    size_t i = 0;
    for (auto _ : state) {
        auto d = qm::lookupDefinition(kWords[i++ % std::size(kWords)]);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_LaterDefinitionLookup)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
