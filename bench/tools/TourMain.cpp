// The whole game, headless, every frame drawn by the software renderer at 768 x 1024, on a
// tour of the screens a player visits first: menu, shop, pause, typing, spin wheel,
// episode list, a Word Connect level and the spin's prize popup, twice over. Prints each
// screen change's longest frame, the spin wheel's frame times idle and spinning, and the
// resident and decoded-texture memory after each tour.
//   tour [--tours N] [--json FILE]
// TOUR_SPLIT=1 prints update and draw of each frame over 12 ms; TOUR_VERIFY=1 draws every
// frame again from scratch on a second renderer and counts the frames that differ.
// Built with TOUR_WITHOUT_CACHE_FIGURES it also runs against an engine without the image
// cache figures, for before/after runs side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/plugins/SimulatedKit.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/TextureCache.h"
#include "platform/common/Start.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

qe::Node* findImage(qe::Node* node, const std::string& image) {
    if (auto* sprite = dynamic_cast<qe::Sprite*>(node); sprite && sprite->getImageName() == image)
        return sprite;
    for (qe::Node* child : node->getChildren())
        if (qe::Node* found = findImage(child, image)) return found;
    return nullptr;
}

class Tour {
  public:
    Tour() {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("quillmere-tour-" + std::to_string(rd()) + std::to_string(rd()));
        qe::UserDefault::getInstance().open((folder_ / "progress.sqlite").string());
        kit_.setPresentationHook([](bool presenting) {
            if (presenting)
                qe::Director::getInstance().pause();
            else
                qe::Director::getInstance().resume();
        });
        qe::setPluginKit(&kit_);
        out_ = qe::OffscreenRenderer::create();
        // As the desktop window does: a new screen's images are readied over a frame or two.
        out_->renderer().setHoldForImages(true);
        qe::Director::getInstance().setDrawList(&list_);
        qm::host::startGame();
    }
    ~Tour() {
        qe::Director::getInstance().reset();
        out_.reset();
        qe::setPluginKit(nullptr);
        qe::UserDefault::getInstance().close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Frames for `seconds`; each frame's milliseconds (update and draw) go to `into`.
    void run(float seconds, std::vector<double>* into = nullptr) {
        for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) {
            auto start = Clock::now();
            kit_.update(kFrame);
            qe::Director::getInstance().mainLoop(kFrame);
            auto updated = Clock::now();
            const bool drawn = out_->render(list_);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (std::getenv("TOUR_SPLIT") && ms > 12)
                std::fprintf(
                    stderr, "frame %zu: update %.1f ms, draw %.1f ms\n", all_.size(),
                    std::chrono::duration<double, std::milli>(updated - start).count(),
                    std::chrono::duration<double, std::milli>(Clock::now() - updated).count());
            if (verify_ && drawn) verifyFrame();
            all_.push_back(ms);
            if (into) into->push_back(ms);
            // Paced like the window, 60 frames a second: the decoding threads get the time
            // between frames that they get there.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
    }
    void show(const char* name, const char* how) {
        const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find(name);
        if (!entry) return std::fprintf(stderr, "tour: no screen %s\n", name), void();
        const auto& way = how[0] == 'o' ? entry->open : how[0] == 'p' ? entry->push : entry->layer;
        if (way) way();
    }
    void back() {
        auto& input = qe::Director::getInstance().getEventDispatcher();
        input.keyPressed(qe::KeyCode::Back);
        input.keyReleased(qe::KeyCode::Back);
    }
    void tapImage(const std::string& image) {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        qe::Node* node = scene ? findImage(scene, image) : nullptr;
        if (!node) return std::fprintf(stderr, "tour: no image %s\n", image.c_str()), void();
        qe::Size size = node->getContentSize();
        qe::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        auto& input = qe::Director::getInstance().getEventDispatcher();
        input.touchBegan(at);
        run(kFrame);
        input.touchEnded(at);
    }
    double textureMiB() const { return out_->renderer().cachedTextureBytes() / 1048576.0; }
#ifndef TOUR_WITHOUT_CACHE_FIGURES
    // Every cached file image, drawn or still waiting for its first draw, and its peak.
    double cacheMiB() const {
        return qe::TextureCache::getInstance().bytes() / 1048576.0;
    }
    double cachePeakMiB() const {
        return qe::TextureCache::getInstance().peakBytes() / 1048576.0;
    }
#endif
    const std::vector<double>& all() const {
        return all_;
    }

    // Frames that differ from a drawing from scratch, by how much at most in one colour
    // channel, and how many of their pixels the frame had not drawn again (TOUR_VERIFY=1).
    int wrongFrames() const {
        return wrongFrames_;
    }
    int worstDiff() const {
        return worstDiff_;
    }
    long stalePixels() const {
        return stale_;
    }

  private:
    void verifyFrame() {
        if (!fresh_) fresh_ = qe::OffscreenRenderer::create();
        fresh_->renderer().setTargetSurface(nullptr);
        fresh_->render(list_);
        int count = 0, worst = 0, fx = -1, fy = -1;
        const SDL_Rect drawn = out_->renderer().lastDamage();
        for (int y = 0; y < out_->height(); ++y)
            for (int x = 0; x < out_->width(); ++x) {
                const qe::Color4B a = out_->pixel(x, y), b = fresh_->pixel(x, y);
                const int d =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (d == 0) continue;
                if (x < drawn.x || y < drawn.y || x >= drawn.x + drawn.w || y >= drawn.y + drawn.h)
                    ++stale_;
                if (fx < 0) fx = x, fy = y;
                ++count;
                worst = std::max(worst, d);
            }
        if (count == 0) return;
        worstDiff_ = std::max(worstDiff_, worst);
        if (wrongFrames_++ < 8)
            std::fprintf(stderr, "frame %zu: %d pixels differ, by up to %d, first at %d,%d\n",
                         all_.size(), count, worst, fx, fy);
    }
    bool verify_ = std::getenv("TOUR_VERIFY") != nullptr;
    int wrongFrames_ = 0;
    int worstDiff_ = 0;
    long stale_ = 0;  // of those, pixels outside what the frame drew again
    std::unique_ptr<qe::OffscreenRenderer> fresh_;
    std::filesystem::path folder_;
    qe::SimulatedKit kit_;
    std::unique_ptr<qe::OffscreenRenderer> out_;
    qe::DrawList list_;
    std::vector<double> all_;
};

struct Change {
    std::string name;
    std::vector<double> frames;
};

}  // namespace

int main(int argc, char** argv) {
    int tours = 2;
    std::string jsonPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--tours") tours = std::atoi(argv[i + 1]);
        if (arg == "--json") jsonPath = argv[i + 1];
    }
    Tour tour;
    std::vector<Change> changes;
    std::vector<double> idle, spinning, afterTour;
    auto change = [&](const std::string& name, float seconds, const std::function<void()>& act) {
        changes.push_back({name, {}});
        act();
        tour.run(seconds, &changes.back().frames);
    };
    tour.run(0.4f);  // the splash
    for (int t = 1; t <= tours; ++t) {
        const std::string n = "#" + std::to_string(t) + " ";
        if (t == 1)
            change(n + "splash > menu", 0.6f, [] {});
        else
            change(n + "level > menu", 1.0f, [&] { tour.show("MainScreen", "open"); });
        change(n + "menu > shop", 1.2f, [&] { tour.show("ShopScreen", "layer"); });
        change(n + "shop > menu", 1.2f, [&] { tour.back(); });
        change(n + "menu > pause", 1.0f, [&] { tour.show("PauseGame", "push"); });
        change(n + "pause > menu", 1.0f, [&] { tour.back(); });
        change(n + "menu > typing", 1.5f, [&] { tour.show("Typing", "open"); });
        change(n + "typing > spin", 1.5f, [&] { tour.show("SpinView", "layer"); });
        tour.run(1.0f, &idle);
        change(n + "spin > typing", 1.5f, [&] { tour.back(); });
        change(n + "typing > episode list", 1.5f,
               [&] { tour.show("LevelSceneWordConnect", "open"); });
        change(n + "episode list > level", 1.5f, [&] { tour.show("WordConnect", "open"); });
        change(n + "level > spin", 1.5f, [&] { tour.show("SpinView", "layer"); });
        tour.run(1.0f, &idle);
        tour.tapImage("spin_stand_6.png");
        // The wheel turns from 1 s to 6 s after the press; the popup opens at 6.5 s.
        tour.run(1.0f);
        tour.run(5.0f, &spinning);
        tour.run(0.4f);
        change(n + "spin > prize popup", 1.2f, [] {});
        afterTour.push_back(residentMiB());
        afterTour.push_back(tour.textureMiB());
#ifndef TOUR_WITHOUT_CACHE_FIGURES
        std::printf("tour %d: image cache %.1f MiB, its peak %.1f MiB\n", t, tour.cacheMiB(),
                    tour.cachePeakMiB());
#endif
    }

    std::vector<double> longest;
    std::printf("%-32s %12s\n", "screen change", "longest ms");
    for (const Change& c : changes) {
        double worst = *std::max_element(c.frames.begin(), c.frames.end());
        longest.push_back(worst);
        std::printf("%-32s %12.1f\n", c.name.c_str(), worst);
    }
    std::vector<double> changeFrames;
    for (const Change& c : changes)
        changeFrames.insert(changeFrames.end(), c.frames.begin(), c.frames.end());
    std::printf("screen-change frames: p50 %.2f  p99 %.2f  max %.2f ms (%zu frames)\n",
                percentile(changeFrames, 0.5), percentile(changeFrames, 0.99),
                percentile(changeFrames, 1), changeFrames.size());
    std::printf("spin wheel idle:      p50 %.2f  p99 %.2f ms (%zu frames)\n", percentile(idle, 0.5),
                percentile(idle, 0.99), idle.size());
    std::printf("spin wheel spinning:  p50 %.2f  p99 %.2f ms (%zu frames)\n",
                percentile(spinning, 0.5), percentile(spinning, 0.99), spinning.size());
    for (int t = 0; t < tours; ++t)
        std::printf("after tour %d: resident %.1f MiB, decoded textures %.1f MiB\n", t + 1,
                    afterTour[2 * t], afterTour[2 * t + 1]);
    if (std::getenv("TOUR_VERIFY"))
        std::printf(
            "frames that differ from a drawing from scratch: %d, by up to %d, %ld pixels "
            "of them left from the frame before\n",
            tour.wrongFrames(), tour.worstDiff(), tour.stalePixels());
    if (!jsonPath.empty()) {
        std::ofstream json(jsonPath);
        json << "{\"changes\":[";
        for (size_t i = 0; i < changes.size(); ++i)
            json << (i ? "," : "") << "[\"" << changes[i].name << "\"," << longest[i] << "]";
        json << "],\"p99\":" << percentile(changeFrames, 0.99) << ",\"idle\":["
             << percentile(idle, 0.5) << "," << percentile(idle, 0.99) << "],\"spinning\":["
             << percentile(spinning, 0.5) << "," << percentile(spinning, 0.99) << "],\"memory\":[";
        for (size_t i = 0; i < afterTour.size(); ++i) json << (i ? "," : "") << afterTour[i];
        json << "]}\n";
    }
    return 0;
}
