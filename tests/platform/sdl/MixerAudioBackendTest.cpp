/*
 * Exercises the SDL mixer backend under SDL's dummy audio driver, checking play counts and log
 * lines. The suite hook picks the driver, then the per-test set-up captures the log and opens a
 * fresh backend. The first two tests call that backend directly; the last one moves it into
 * AudioEngine and plays through the static interface.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/FileUtils.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// A 0.25 s 440 Hz tone, 32 kbit/s mono MP3. The dummy driver plays in real time, so the
// tests loop what they check as playing: a slow machine must not let it end first.
const std::string kTone = QM_TEST_DATA "/tone.mp3";

class MixerAudioBackendTest : public ::testing::Test {
  protected:
    // SDL looks at this variable when audio is opened, so it must be set before the first open;
    // the 1 overwrites a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        // Installed before open() so that messages from opening are caught too. The sink captures
        // this fixture, so TearDown must take it out again.
        setLogSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
        backend_ = MixerAudioBackend::open();
        ASSERT_NE(backend_, nullptr);
    }
    void TearDown() override {
        backend_.reset();
        resetLogSink();
    }

    std::unique_ptr<MixerAudioBackend> backend_;
    std::vector<std::string> log_;
};

TEST_F(MixerAudioBackendTest, PlaysMp3MusicAndEffects) {
    backend_->playEffect({"tone.mp3", kTone}, true);
    backend_->playEffect({"tone.mp3", kTone}, true);
    EXPECT_EQ(backend_->playingEffects(), 2);
    backend_->playMusic({"tone.mp3", kTone}, true);
    EXPECT_TRUE(backend_->isMusicPlaying());

    backend_->setEffectsVolume(0.01f);
    backend_->setMusicVolume(0.0f);
    backend_->stopAllEffects();
    EXPECT_EQ(backend_->playingEffects(), 0);
    backend_->stopMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
    // The streamed message is evaluated only on failure, so front() is not reached when the log is
    // empty.
    EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(MixerAudioBackendTest, UndecodableOrMissingFileIsSilence) {
    fs::path garbage =
        fs::temp_directory_path() / ("mixer-test-" + std::to_string(getpid()) + ".mp3");
    std::ofstream(garbage) << std::string(4096, 'x');

    backend_->playMusic({"tone.mp3", kTone}, true);
    // Three tries at the same bad file must give one log line in total, and the empty path below
    // gives none.
    for (int i = 0; i < 3; ++i) backend_->playEffect({"bad.mp3", garbage.string()}, false);
    backend_->playEffect({"gone.mp3", ""}, false);
    EXPECT_EQ(backend_->playingEffects(), 0);
    EXPECT_THAT(log_, ::testing::ElementsAre(::testing::HasSubstr(garbage.string())));

    backend_->playMusic({"gone.mp3", ""}, true);
    EXPECT_FALSE(backend_->isMusicPlaying()) << "a missing track replaces the one playing";
    fs::remove(garbage);
}

TEST_F(MixerAudioBackendTest, AudioEnginePlaysAssetsThroughIt) {
    std::string savedRoot = FileUtils::getInstance().getAssetRoot();
    FileUtils::getInstance().setAssetRoot(QM_TEST_DATA);
    AudioEngine::reset();
    // Taken before the move, since backend_ is null afterwards and the count is still needed.
    MixerAudioBackend* mixer = backend_.get();
    AudioEngine::setBackend(std::move(backend_));

    AudioEngine::playEffect("tone.mp3", true);
    EXPECT_EQ(mixer->playingEffects(), 1);
    EXPECT_EQ(AudioEngine::recorder(), nullptr);

    AudioEngine::reset();
    FileUtils::getInstance().setAssetRoot(savedRoot);
}

}  // namespace
}  // namespace qe
