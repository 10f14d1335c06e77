/*
 * Checks the recorder that collects calls for comparison: entries pile up until take() returns
 * them and leaves it empty, and a call prints as a JSON array with its name first.
 */
#include "engine/device/CallRecorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qe {
namespace {

std::string text(const RecordedCall& call) {
    std::ostringstream out;
    out << call;
    return out.str();
}

TEST(CallRecorderTest, TakeReturnsEverythingSinceTheLastTake) {
    CallRecorder recorder;
    recorder.record("effect", {"a.mp3"});
    recorder.record("stopEffects");
    // recorded() only looks; the take() below still finds both calls.
    EXPECT_EQ(recorder.recorded().size(), 2u);

    auto first = recorder.take();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], RecordedCall{"stopEffects"});
    EXPECT_TRUE(recorder.recorded().empty());

    recorder.record("effect", {"b.mp3"});
    EXPECT_EQ(recorder.take(), (std::vector<RecordedCall>{{"effect", {"b.mp3"}}}));
}

TEST(CallRecorderTest, PrintsAsJsonArray) {
    struct Case {
        RecordedCall call;
        const char* json;
    };
    const Case cases[] = {
        {{"stopMusic", {}}, R"(["stopMusic"])"},
        {{"music", {"word_bg.mp3", true}}, R"(["music","word_bg.mp3",true])"},
        {{"effectsVolume", {0.01}}, R"(["effectsVolume",0.01])"},
        {{"UnityAds.didError", {1, "a \"quoted\"\\ line\n"}},
         R"(["UnityAds.didError",1,"a \"quoted\"\\ line\u000a"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.call), c.json);
}

}  // namespace
}  // namespace qe
