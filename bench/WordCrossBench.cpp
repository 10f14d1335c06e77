// Word Cross screens: building the largest level, one frame of a swipe, building the
// level list.
//   make bench   (or build/bench/benchmarks --benchmark_filter=WordCross
//   --benchmark_repetitions=9 --benchmark_report_aggregates_only=true)
// Assets as shipped; the largest level is the one with the most words (14, on the wide
// grid), then the most letters, looked up in the level file. Every figure is taken after
// one warm-up build, so image files and the level file are read once, as they are in play.
#include "app/LevelScreenWordCross.h"
#include "bench/BenchGameSetup.h"
#include "games/wheel/CrossPzl.h"

namespace {

using namespace qm;
using bench::discard;

// The shipped level with the most words and then the most letters; -1 without the file.
int largestLevel() {
    ContentResult<CrossWordLevels> all = loadCrossWordLevels();
    if (!all.ok()) return -1;
    int best = -1;
    size_t bestWords = 0, bestLetters = 0;
    for (size_t i = 0; i < all.value->levels.size(); ++i) {
        const std::vector<std::string>& words = all.value->levels[i].words;
        size_t letters = 0;
        for (const std::string& w : words) letters += w.size();
        if (words.size() > bestWords || (words.size() == bestWords && letters > bestLetters)) {
            best = static_cast<int>(i);
            bestWords = words.size();
            bestLetters = letters;
        }
    }
    return best;
}

class GameSetup : public bench::GameSetup {
  public:
    GameSetup() { whichCrossLevel = largestLevel(); }
};

void WordCrossBuildLevelScene(benchmark::State& state) {
    GameSetup setup;
    qe::Scene* warmUp = whichCrossLevel < 0 ? nullptr : CrossPzl::createScene();
    if (!warmUp) {
        state.SkipWithError("the level does not load");
        return;
    }
    state.counters["words"] =
        static_cast<double>(dynamic_cast<CrossPzl*>(warmUp->getMainLayer())->board().wordCount());
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, CrossPzl::createScene());
}
BENCHMARK(WordCrossBuildLevelScene)->Unit(benchmark::kMillisecond);

void WordCrossSwipeFrame(benchmark::State& state) {
    GameSetup setup;
    bench::swipeFrames(state, whichCrossLevel < 0 ? nullptr : CrossPzl::createScene(),
                       [](qe::Node* layer) { return &dynamic_cast<CrossPzl*>(layer)->wheel(); });
}
BENCHMARK(WordCrossSwipeFrame)->Unit(benchmark::kMicrosecond);

void WordCrossBuildLevelList(benchmark::State& state) {
    GameSetup setup;
    LevelScreenWordCross::createScene();
    qe::Director::getInstance().mainLoop(0);
    for (auto _ : state) discard(state, LevelScreenWordCross::createScene());
}
BENCHMARK(WordCrossBuildLevelList)->Unit(benchmark::kMillisecond);

}  // namespace
