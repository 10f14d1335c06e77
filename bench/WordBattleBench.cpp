// Word Battle's costs with the bundled dictionary and assets.
//   WordBattleBuildScene  WordBattle::createScene() (rows, keyboard, opening word).
//                         Target: median at most 8 ms.
//   WordBattleBuildAndEnter  the same, run for its first frame (label images drawn).
//   WordBattleDoneCall    doneCall() at level 200 (no length limit): the used-word check,
//                         the dictionary lookup, the player's box and the opponent's draw
//                         and reply. Target: median at most 0.1 ms.
//   WordBattleLevelList   LevelSceneWordBattle::createScene() (200 tiles). Target: median
//                         at most 8 ms.
//   WordBattleTypingFrame one frame mid-match while a key is tapped every few frames
//                         (update, then the visit into draw commands). Target: median at
//                         most 0.3 ms.
//   build/bench/benchmarks --benchmark_filter=WordBattle --benchmark_repetitions=9
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBenchWorld.h"
#include "engine/base/Ref.h"
#include "engine/device/UserDefault.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "games/battle/LevelSceneWordBattle.h"
#include "games/battle/WordBattle.h"
#include "kit/LetterDictionary.h"
#include "kit/globals.h"

namespace {

using qm::bench::GameBenchWorld;

constexpr float kDt = GameBenchWorld::kDt;

// The dictionary as the splash loads it, the tutorial already seen.
class BattleBenchWorld : public GameBenchWorld {
  public:
    explicit BattleBenchWorld(int level) : GameBenchWorld("battle") {
        auto loaded = qm::loadLetterDictionary();
        if (loaded.ok()) {
            for (size_t i = 0; i < loaded.value->tables.size(); ++i)
                qm::lvlData[i] = loaded.value->tables[i];
        }
        qm::whichLevelWB = level;
        qe::UserDefault::getInstance().setBoolForKey("WordBattleHint", true);
    }
};

qm::WordBattle* runningBattle() {
    return dynamic_cast<qm::WordBattle*>(
        qe::Director::getInstance().getRunningScene()->getMainLayer());
}

// The longest word of the letter nobody has played yet, as a player aiming high would.
std::string answerFor(const qm::WordBattle& battle) {
    const auto& table = qm::lvlData[static_cast<size_t>(battle.startLetter - 'a')];
    std::string best;
    for (const std::string& w : table)
        if (w.size() > best.size() && !battle.words().isPlayed(w)) best = w;
    return best;
}

void WordBattleBuildScene(benchmark::State& state) {
    BattleBenchWorld world(0);
    for (auto _ : state) {
        qe::Scene* scene = qm::WordBattle::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        GameBenchWorld::discard(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(WordBattleBuildScene)->Unit(benchmark::kMillisecond);

void WordBattleBuildAndEnter(benchmark::State& state) {
    BattleBenchWorld world(0);
    GameBenchWorld::timeBuildAndEnter(state, [] { return qm::WordBattle::createScene(); });
}
BENCHMARK(WordBattleBuildAndEnter)->Unit(benchmark::kMillisecond);

void WordBattleDoneCall(benchmark::State& state) {
    BattleBenchWorld world(199);
    auto& director = qe::Director::getInstance();
    auto newMatch = [&] {
        director.replaceScene(qm::WordBattle::createScene());
        GameBenchWorld::frames(2);
    };
    newMatch();
    for (auto _ : state) {
        state.PauseTiming();
        qm::WordBattle* battle = runningBattle();
        if (battle->matchOver() || battle->wordIndex > 60) {
            newMatch();
            battle = runningBattle();
        }
        battle->typedWord = answerFor(*battle);
        state.ResumeTiming();
        battle->doneCall();
        benchmark::DoNotOptimize(battle->oppWord);
    }
}
BENCHMARK(WordBattleDoneCall)->Unit(benchmark::kMicrosecond);

void WordBattleLevelList(benchmark::State& state) {
    BattleBenchWorld world(0);
    for (int i = 0; i < 120; ++i)
        qe::UserDefault::getInstance().setBoolForKey("globlewhichLevelWBOpen_" + std::to_string(i),
                                                     true);
    for (auto _ : state) {
        qe::Scene* scene = qm::LevelSceneWordBattle::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        GameBenchWorld::discard(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(WordBattleLevelList)->Unit(benchmark::kMillisecond);

constexpr int kTypingFrames = 15 * 60;

void WordBattleTypingFrame(benchmark::State& state) {
    BattleBenchWorld world(49);
    auto& director = qe::Director::getInstance();
    qe::DrawList list;
    director.setDrawList(&list);
    // Past the keys' entrance and the opening word.
    auto newMatch = [&] {
        director.replaceScene(qm::WordBattle::createScene());
        GameBenchWorld::frames(4 * 60);
    };
    newMatch();
    auto& input = director.getEventDispatcher();
    int frame = 0;
    for (auto _ : state) {
        // A fresh match before the 20 s turn runs out and its popup stops the typing.
        if (frame == kTypingFrames) {
            state.PauseTiming();
            newMatch();
            frame = 0;
            state.ResumeTiming();
        }
        qm::WordBattle* battle = runningBattle();
        // A key every 6 frames, the word erased again before it fills the input.
        if (frame % 6 == 0) {
            if (battle->typedWord.size() >= 8) {
                input.keyPressed(qe::KeyCode::Eraser);
                input.keyReleased(qe::KeyCode::Eraser);
            } else {
                const char next = battle->typedWord.empty() ? battle->startLetter : 'e';
                input.keyPressed(qe::letterKey(next));
                input.keyReleased(qe::letterKey(next));
            }
        }
        director.mainLoop(kDt);
        benchmark::DoNotOptimize(list.size());
        ++frame;
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(WordBattleTypingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
