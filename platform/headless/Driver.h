#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/Script.h"

namespace qe {
class OffscreenRenderer;
class SimulatedKit;
class VideoOverlay;
}  // namespace qe

namespace qm::headless {

struct DriverOptions {
    std::string assetRoot;         // empty: the bundled assets
    std::string storePath;         // empty: a fresh temporary store, removed at exit
    std::optional<uint64_t> seed;  // replaces both random sources
};

// Runs a script of commands (one per line) against the real game at kFramesPerSecond
// frames per simulated second; `dump` writes one JSON line to `out`. Rendering happens only for
// `shot`. A bad line stops the run: its line number and the reason go to `err`.
class Driver {
  public:
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
    static constexpr int kBadScript = 2;
    static constexpr int kCannotStart = 1;

    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Returns the process exit status: 0, kBadScript, or kCannotStart.
    int run(std::istream& script, std::ostream& out, std::ostream& err);

  private:
    bool execute(const Command& c, std::ostream& out, std::string& error);
    void frame();
    void frames(int n);
    void dump(std::ostream& out);
    bool shot(const std::string& file, std::string& error);

    DriverOptions options_;
    std::string tempStore_;
    std::unique_ptr<qe::SimulatedKit> kit_;
    // Made at the first shot; kept so later shots reuse the decoded images.
    std::unique_ptr<qe::OffscreenRenderer> shots_;
    std::unique_ptr<qe::VideoOverlay> overlay_;
    double t_ = 0;
    bool started_ = false;
};

}  // namespace qm::headless
