// Start-up cost of the game's content: all five word files read, parsed and checked by
// their loaders, as the game does once. Target: median at most 60 ms.

#include <benchmark/benchmark.h>

#include "games/search/WordSearchWords.h"
#include "games/typing/GalaxyWords.h"
#include "games/wheel/CrossWordLevels.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/LetterDictionary.h"

namespace {

// Each iteration loads all five files afresh. The results live until the end of the loop body, so
// freeing them is part of the measured time.
void BM_LoadAllContent(benchmark::State& state) {
    for (auto _ : state) {
        auto connect = qm::loadWordConnectLevels();
        auto cross = qm::loadCrossWordLevels();
        auto search = qm::loadWordSearchWords();
        auto galaxy = qm::loadGalaxyWords();
        auto letters = qm::loadLetterDictionary();
        if (!connect.ok() || !cross.ok() || !search.ok() || !galaxy.ok() || !letters.ok()) {
            state.SkipWithError("a content file failed to load");
            // SkipWithError only marks the run as failed; the break is what leaves the loop,
            // before letters.value is used.
            break;
        }
        benchmark::DoNotOptimize(letters.value->tables[0].data());
    }
}
// Ten repetitions are reported only as aggregates, among them the median that the target is set
// for.
BENCHMARK(BM_LoadAllContent)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// A template because the loaders return different result types; it needs only a callable whose
// result has ok().
template <class Load>
void loadOne(benchmark::State& state, Load load) {
    for (auto _ : state) {
        auto result = load();
        if (!result.ok()) {
            state.SkipWithError("content file failed to load");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
// The second argument names the case, so this one is listed as loadOne/WordConnect and can be
// filtered by that name.
BENCHMARK_CAPTURE(loadOne, WordConnect, qm::loadWordConnectLevels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOne, CrossWord, qm::loadCrossWordLevels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOne, WordSearch, qm::loadWordSearchWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOne, Galaxy, qm::loadGalaxyWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOne, LetterDictionary, qm::loadLetterDictionary)
    ->Unit(benchmark::kMillisecond);

}  // namespace
