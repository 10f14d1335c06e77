/*
 * Tests the static audio interface through the two kinds of backend it can drive. After reset()
 * the calls land in a recorder, whose take() hands them back as events to compare; an installed
 * backend gets the calls with names resolved to paths. A name that does not resolve still reaches
 * the backend and is logged once. Engine and asset root are shared by the process, so the fixture
 * sets up a small asset tree and restores the old root afterwards.
 */
#include "engine/device/AudioEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/device/CallRecorder.h"
#include "engine/device/FileUtils.h"
#include "engine/device/LogCapture.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = FileUtils::getInstance().getAssetRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("audio-engine-test-" + std::to_string(getpid()));
        fs::create_directories(root_ / "sounds");
        std::ofstream(root_ / "sounds" / "button_common.mp3") << "not decoded by the recorder";
        FileUtils::getInstance().setAssetRoot(root_.string());
        // Each test starts with the recorder as backend and both volumes at 1.
        AudioEngine::reset();
    }
    void TearDown() override {
        AudioEngine::reset();
        FileUtils::getInstance().setAssetRoot(savedRoot_);
        fs::remove_all(root_);
    }

    // recorder() is null while another backend is installed, so this helper is only for tests that
    // keep the recorder.
    static std::vector<RecordedCall> events() { return AudioEngine::recorder()->take(); }

    test::LogCapture log_;
    fs::path root_;
    std::string savedRoot_;
};

TEST_F(AudioEngineTest, RecordsEveryCallAsAnEvent) {
    AudioEngine::playBackgroundMusic("word_bg.mp3", true);
    AudioEngine::setBackgroundMusicVolume(0.3f);
    AudioEngine::playEffect("button_common.mp3");
    AudioEngine::playEffect("button_common.mp3", true);
    AudioEngine::setEffectsVolume(0.01f);
    AudioEngine::stopAllEffects();
    AudioEngine::stopBackgroundMusic();

    // 0.3f widened to double is about 0.3000000119, so this event matches only if the difference
    // is absorbed between the setter and the comparison.
    EXPECT_THAT(events(), ElementsAre(RecordedCall{"music", {"word_bg.mp3", true}},
                                      RecordedCall{"musicVolume", {0.3}},
                                      RecordedCall{"effect", {"button_common.mp3"}},
                                      RecordedCall{"effect", {"button_common.mp3", true}},
                                      RecordedCall{"effectsVolume", {0.01}},
                                      RecordedCall{"stopEffects"}, RecordedCall{"stopMusic"}));
    EXPECT_TRUE(events().empty()) << "take() clears what it returned";
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    struct Case {
        float set;
        float stored;
    };
    // -0.2 is raised to 0 and 1.7 lowered to 1. NAN compares false with every bound, so a plain
    // clamp would let it through; it has to end as 0.
    const Case cases[] = {{0.5f, 0.5f},  {0.0f, 0.0f}, {1.0f, 1.0f},
                          {-0.2f, 0.0f}, {1.7f, 1.0f}, {NAN, 0.0f}};
    EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(AudioEngine::getEffectsVolume(), 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        AudioEngine::setBackgroundMusicVolume(c.set);
        AudioEngine::setEffectsVolume(c.set);
        EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), c.stored);
        EXPECT_EQ(AudioEngine::getEffectsVolume(), c.stored);
        // The events carry the stored volume, not the requested one: 1.7 is recorded as 1. Taking
        // them also empties the recorder for the next round.
        EXPECT_THAT(events(), ElementsAre(RecordedCall{"musicVolume", {double{c.stored}}},
                                          RecordedCall{"effectsVolume", {double{c.stored}}}));
    }
}

TEST_F(AudioEngineTest, MissingSoundIsRecordedAndLoggedOncePerName) {
    for (int i = 0; i < 3; ++i) AudioEngine::playEffect("missing.mp3");
    AudioEngine::playBackgroundMusic("missing.mp3");
    AudioEngine::playEffect("../outside.mp3");
    AudioEngine::playEffect("../outside.mp3");
    AudioEngine::playEffect("button_common.mp3");

    // Names are remembered across effects and music, so the music request for missing.mp3 adds no
    // line. A path that leaves the root is reported in the same way.
    EXPECT_THAT(log_.lines,
                ElementsAre(HasSubstr("\"missing.mp3\""), HasSubstr("\"../outside.mp3\"")));
    // All 3 + 1 + 2 + 1 calls are recorded, whether or not the sound exists.
    EXPECT_EQ(events().size(), 7u);
}

TEST_F(AudioEngineTest, EffectIdsAreNonzeroAndDistinct) {
    unsigned first = AudioEngine::playEffect("button_common.mp3");
    // A sound that cannot be found still gets an id of its own.
    unsigned second = AudioEngine::playEffect("missing.mp3");
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
}

// A backend that plays for real sees resolved paths and must stay silent on an empty one.
class PathBackend final : public AudioBackend {
  public:
    void playMusic(const SoundFile& s, bool) override { paths.push_back(s.path); }
    void stopMusic() override {}
    void setMusicVolume(float v) override { musicVolume = v; }
    void playEffect(const SoundFile& s, bool) override { paths.push_back(s.path); }
    void stopAllEffects() override {}
    void setEffectsVolume(float v) override { effectsVolume = v; }

    std::vector<std::string> paths;
    // -1 lies outside the range 0 to 1, so a volume that was not passed on would show.
    float musicVolume = -1;
    float effectsVolume = -1;
};

TEST_F(AudioEngineTest, InstalledBackendGetsCurrentVolumesAndResolvedPaths) {
    AudioEngine::setBackgroundMusicVolume(0.5f);
    AudioEngine::setEffectsVolume(0.01f);
    auto owned = std::make_unique<PathBackend>();
    // Ownership moves to the engine, so this pointer is valid only while the backend stays
    // installed.
    PathBackend* backend = owned.get();
    AudioEngine::setBackend(std::move(owned));

    // No volume is set after the installation, so these values can only come from setBackend
    // handing over the current ones.
    EXPECT_EQ(backend->musicVolume, 0.5f);
    EXPECT_EQ(backend->effectsVolume, 0.01f);
    EXPECT_EQ(AudioEngine::recorder(), nullptr);

    AudioEngine::playEffect("button_common.mp3");
    AudioEngine::playBackgroundMusic("missing.mp3");
    ASSERT_EQ(backend->paths.size(), 2u);
    // equivalent() compares the files themselves, so another spelling of the path, such as one
    // through a symlink, still matches.
    EXPECT_TRUE(fs::equivalent(backend->paths[0], root_ / "sounds" / "button_common.mp3"));
    EXPECT_EQ(backend->paths[1], "");
}

}  // namespace
}  // namespace qe
