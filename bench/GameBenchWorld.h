#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/FontAliases.h"
#include "engine/base/Random.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm::bench {

// The bundled assets, a scratch store, seeded random sources and the phone class, as the
// game has them, with an empty scene running, for the length of one benchmark.
class GameBenchWorld {
  public:
    static constexpr float kDt = 1.0f / 60;

    explicit GameBenchWorld(const std::string& name, uint64_t seed = 7) {
        qe::FileUtils::getInstance().setAssetRoot(QM_SOURCE_ASSETS);
        qm::registerFontAliases();
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("qm-" + name + "-bench-" + std::to_string(rd()) + std::to_string(rd()));
        qe::UserDefault::getInstance().open((dir_ / "progress.sqlite").string());
        qm::resetGlobals();
        qm::Scale_XY = 0.76f;
        qe::seedRandomSources(seed);
        qe::Director::getInstance().reset();
        qe::Director::getInstance().runWithScene(qe::Scene::create());
        frames(1);
    }
    ~GameBenchWorld() {
        qe::Director::getInstance().setDrawList(nullptr);
        qe::Director::getInstance().reset();
        qe::UserDefault::getInstance().close();
        qe::resetRandomSources();
        qm::resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameBenchWorld(const GameBenchWorld&) = delete;
    GameBenchWorld& operator=(const GameBenchWorld&) = delete;

    static void frames(int n) {
        for (int i = 0; i < n; ++i) qe::Director::getInstance().mainLoop(kDt);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace qm::bench
