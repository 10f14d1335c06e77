/*
 * Plays a script against the game without a window. The constructor prepares assets, random seed,
 * store and ad kit and starts the game; run() then parses the script line by line and passes each
 * command to execute(), which feeds the event dispatcher and steps frames. Simulated time moves on
 * in frame(), so commands such as set, store or open change state without advancing the clock.
 * dump() writes the state as JSON and clears the recorded vibrations, addresses and host calls, so
 * the next dump starts those lists afresh.
 */
#include "platform/headless/Driver.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/base/Random.h"
#include "engine/base/VariableRegistry.h"
#include "engine/device/Application.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostActivity.h"
#include "engine/device/UserDefault.h"
#include "engine/plugins/SimulatedKit.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "platform/common/Start.h"
#include "platform/headless/JsonWriter.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/Script.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/VideoOverlay.h"

namespace qm::headless {
namespace {

using Kind = Command::Kind;

// Writes a call as one flat array, the name first and then the arguments, for example
// ["fade",0.5,true]. An argument of a type without a case here is written as its type's name, so
// the later arguments keep their positions.
void writeCall(JsonWriter& json, const qe::RecordedCall& call) {
    json.beginArray().value(call.name);
    for (const qe::Value& v : call.args) {
        switch (v.type()) {
            case qe::Value::Type::Bool:
                json.value(v.asBool());
                break;
            case qe::Value::Type::Integer:
                json.value(static_cast<long>(v.asInteger()));
                break;
            case qe::Value::Type::Real:
                json.value(v.asReal());
                break;
            case qe::Value::Type::String:
                json.value(v.asString());
                break;
            default:
                json.value(qe::typeName(v.type()));
        }
    }
    json.endArray();
}

}  // namespace

// The order matters: asset root and seed are set, the store is opened and the kit installed before
// startGame() runs. Its result is kept in started_, because a constructor has no status to return;
// run() reports it.
Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    if (!options_.assetRoot.empty()) qe::FileUtils::getInstance().setAssetRoot(options_.assetRoot);
    if (options_.seed) qe::seedRandomSources(*options_.seed);
    std::string store = options_.storePath;
    // Two random draws in the folder name make it unlikely that runs side by side share a store.
    // tempStore_ stays empty when a path was given, which tells the destructor to delete nothing.
    if (store.empty()) {
        std::random_device rd;
        tempStore_ = (std::filesystem::temp_directory_path() /
                      ("quillmere-headless-" + std::to_string(rd()) + std::to_string(rd())))
                         .string();
        store = tempStore_ + "/progress.sqlite";
    }
    host::openStore(store);
    kit_ = std::make_unique<qe::SimulatedKit>();
    // A full-screen video pauses the game the way a real kit does.
    kit_->setPresentationHook([](bool presenting) {
        if (presenting)
            qe::Director::getInstance().pause();
        else
            qe::Director::getInstance().resume();
    });
    qe::setPluginKit(kit_.get());
    started_ = host::startGame();
}

// The director is reset first, while kit and store still exist. The global kit pointer is cleared
// before the kit it points to is destroyed, and the store is closed before its temporary folder is
// removed.
Driver::~Driver() {
    qe::Director::getInstance().reset();
    overlay_.reset();
    shots_.reset();
    qe::setPluginKit(nullptr);
    kit_.reset();
    qe::UserDefault::getInstance().close();
    if (!tempStore_.empty()) {
        std::error_code ec;
        // This overload reports a failure through ec; the one without it would throw out of the
        // destructor.
        std::filesystem::remove_all(tempStore_, ec);
    }
}

// The kit goes first, so a pause or resume that its update triggers already holds for the
// director's loop in the same frame.
void Driver::frame() {
    kit_->update(kFrameSeconds);
    qe::Director::getInstance().mainLoop(kFrameSeconds);
    t_ += kFrameSeconds;
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

// Commands are carried out as they are read, so those before a bad line have already taken effect
// and written their dumps when kBadScript is returned. Reaching the end of the script counts as
// success, like quit.
int Driver::run(std::istream& script, std::ostream& out, std::ostream& err) {
    if (!started_) {
        err << "quillmere-headless: the game could not start (see the log above)" << std::endl;
        return kCannotStart;
    }
    std::string text;
    for (int line = 1; std::getline(script, text); ++line) {
        ParseResult parsed = parseLine(text, line);
        if (!parsed.error.empty()) {
            err << "quillmere-headless: " << shortenedMessage(parsed.error) << std::endl;
            return kBadScript;
        }
        // A blank or comment-only line gives neither an error nor a command.
        if (!parsed.command) continue;
        // Handled here because execute() can only tell success from failure, not ask for the run
        // to stop.
        if (parsed.command->kind == Kind::Quit) return 0;
        std::string error;
        if (!execute(*parsed.command, out, error)) {
            err << "quillmere-headless: "
                << shortenedMessage("line " + std::to_string(line) + ": " + error) << std::endl;
            return kBadScript;
        }
    }
    return 0;
}

bool Driver::execute(const Command& c, std::ostream& out, std::string& error) {
    auto& director = qe::Director::getInstance();
    auto& input = director.getEventDispatcher();
    // Point i is made of numbers 2i and 2i+1. No bounds are checked, because parseLine has already
    // enforced the count for each kind that uses it.
    auto point = [&](size_t i) { return qe::Vec2(c.numbers[2 * i], c.numbers[2 * i + 1]); };
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Frames:
            frames(c.frameCount);
            return true;
        case Kind::Tap:
            // A frame passes between touch and release, so the game runs one step with the finger
            // down. A tap takes two frames in all.
            input.touchBegan(point(0));
            frame();
            input.touchEnded(point(0));
            frame();
            return true;
        case Kind::Down:
            input.touchBegan(point(0));
            frame();
            return true;
        case Kind::Move:
            input.touchMoved(point(0));
            frame();
            return true;
        case Kind::Up:
            input.touchEnded(point(0));
            frame();
            return true;
        case Kind::Drag: {
            input.touchBegan(point(0));
            frame();
            size_t n = c.numbers.size() / 2;
            // Each leg becomes four even moves, one per frame: from (0, 0) to (100, 40) the finger
            // passes (25, 10), (50, 20) and (75, 30) and ends on (100, 40). With the first touch
            // and the release, a drag of two points takes 6 frames and one of three points 10.
            for (size_t i = 1; i < n; ++i) {
                qe::Vec2 a = point(i - 1), b = point(i);
                for (int k = 1; k <= 4; ++k) {
                    input.touchMoved(a + (b - a) * (static_cast<float>(k) / 4));
                    frame();
                }
            }
            input.touchEnded(point(n - 1));
            frame();
            return true;
        }
        case Kind::Back:
            // Unlike a tap, press and release are both delivered before the single frame that
            // follows.
            input.keyPressed(qe::KeyCode::Back);
            input.keyReleased(qe::KeyCode::Back);
            frame();
            return true;
        case Kind::Key: {
            // The parser lets through eraser, done or one letter, so the last choice can read the
            // first character without a check.
            const qe::KeyCode key = c.name == "eraser" ? qe::KeyCode::Eraser
                                    : c.name == "done" ? qe::KeyCode::Done
                                                       : qe::letterKey(c.name[0]);
            input.keyPressed(key);
            input.keyReleased(key);
            frame();
            return true;
        }
        case Kind::Background:
            // No frame is stepped here; a script that wants to see the game run on must follow
            // with wait or frames.
            host::enterBackground();
            return true;
        case Kind::Foreground:
            host::enterForeground();
            return true;
        case Kind::AdsAvailable:
            kit_->setVideoAvailable(c.flag);
            return true;
        case Kind::AdsNext:
            // The parser admits complete, skip and fail only, so the last choice stands for fail.
            kit_->setNextOutcome(c.name == "complete" ? qe::VideoOutcome::Completed
                                 : c.name == "skip"   ? qe::VideoOutcome::Skipped
                                                      : qe::VideoOutcome::Failed);
            return true;
        case Kind::Set:
            if (auto e = qe::VariableRegistry::getInstance().set(c.name, c.value)) {
                error = *e;
                return false;
            }
            return true;
        case Kind::Store: {
            auto& store = qe::UserDefault::getInstance();
            // The words true and false choose the boolean setter, while 1 and 0 go through the
            // integer one.
            if (c.value == "true" || c.value == "false") {
                store.setBoolForKey(c.name, c.value == "true");
                return true;
            }
            char* end = nullptr;
            long v = std::strtol(c.value.c_str(), &end, 10);
            // The range is tested while the value is still a long: where that has 64 bits,
            // 3000000000 is refused here instead of being changed by the cast to int.
            if (c.value.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) {
                error = "store needs a 32-bit integer or true/false, got \"" + c.value + "\"";
                return false;
            }
            store.setIntegerForKey(c.name, static_cast<int>(v));
            return true;
        }
        case Kind::Open:
        case Kind::Push:
        case Kind::Layer: {
            const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find(c.name);
            if (!entry) {
                error = "unknown screen \"" + c.name + "\"";
                return false;
            }
            const auto& how = c.kind == Kind::Open   ? entry->open
                              : c.kind == Kind::Push ? entry->push
                                                     : entry->layer;
            // A registered screen may lack one of the three ways of being shown. That is an error
            // in the script, found before the empty function is called.
            if (!how) {
                error = "screen \"" + c.name + "\" cannot be shown that way";
                return false;
            }
            how();
            return true;
        }
        case Kind::Dump:
            dump(out);
            return true;
        case Kind::Shot:
            return shot(c.name, error);
        case Kind::Quit:
            return true;
    }
    return true;
}

void Driver::dump(std::ostream& out) {
    JsonWriter json;
    json.beginObject();
    // t_ is a running sum of a float frame length and gathers small errors; rounding to millionths
    // prints 0.5000000075 as 0.5.
    json.key("t").value(std::round(t_ * 1e6) / 1e6);
    json.key("scenes");
    writeScenes(json);

    json.key("store").beginObject();
    for (const auto& e : qe::UserDefault::getInstance().entries()) {
        json.key(e.key);
        // The entry holds booleans as numbers too, so isBool decides whether a 1 is written as
        // true or as 1.
        if (e.isBool)
            json.value(e.value != 0);
        else
            json.value(e.value);
    }
    json.endObject();

    json.key("globals").beginObject();
    for (const auto& [name, v] : qe::VariableRegistry::getInstance().readAll()) {
        json.key(name);
        // The generic lambda is instantiated for each type the variant can hold, so the writer's
        // overload follows the type of the global.
        std::visit([&](auto x) { json.value(x); }, v);
    }
    json.endObject();

    json.key("audio").beginObject().key("events").beginArray();
    // Without a recorder the event list is written empty, and the two volumes still follow.
    if (auto* recorder = qe::AudioEngine::recorder())
        for (const auto& call : recorder->take()) writeCall(json, call);
    json.endArray();
    json.key("musicVolume").value(qe::AudioEngine::getBackgroundMusicVolume());
    json.key("effectsVolume").value(qe::AudioEngine::getEffectsVolume());
    json.endObject();

    json.key("vibrations").beginArray();
    for (float s : qe::Device::recorded()) json.value(s);
    json.endArray();
    // Cleared once written, so a vibration appears in one dump only. The address and host lists
    // below are treated the same way.
    qe::Device::clear();

    json.key("urls").beginArray();
    for (const auto& url : qe::Application::recorded()) json.value(url);
    json.endArray();
    qe::Application::clear();

    json.key("host").beginArray();
    for (const auto& call : qe::HostActivity::recorded())
        json.beginArray().value(call.method).value(call.signature).endArray();
    json.endArray();
    qe::HostActivity::clear();

    json.key("ads").beginObject();
    json.key("videoAvailable").value(kit_->isVideoAvailable());
    json.key("presenting").value(kit_->isPresenting());
    json.key("calls").beginArray();
    for (const auto& call : kit_->calls().take()) writeCall(json, call);
    json.endArray();
    json.endObject();

    json.key("nodes");
    writeNodes(json);
    json.endObject();
    // endl also flushes, so a program reading the output has this state before the next command
    // runs.
    out << json.str() << std::endl;
}

}  // namespace qm::headless
