#include "kit/Definitions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Bases in the file's layout: nouns and verbs with their forms (every kind of verb form), a base
// whose plural shows its noun sense after two verb senses, comparisons of an adjective and of an
// adverb, words that are a form of one base and the base of another form (listed after and before
// the base they are a form of), and a gloss with a character XML escapes.
constexpr const char* kFixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>bases</key>
	<array>
		<string>goose|nweb-footed long-necked bird|vprod or poke suddenly|Pgeese</string>
		<string>walk|vuse one's feet to advance|nthe act of traveling by foot|Twalked|Gwalking|Fwalks</string>
		<string>ride|vsit and travel on the back of an animal|Trode|Nridden</string>
		<string>fast|aacting or moving quickly|rquickly|Cfaster|Sfastest</string>
		<string>fly|vtravel through the air|vmove quickly or suddenly|ntwo-winged insects|Pflies</string>
		<string>soon|rin the near future|Csooner|Ssoonest</string>
		<string>better|nsomething superior in quality|Pbetters</string>
		<string>fix|vrestore by replacing a part|Gfixing</string>
		<string>fixing|nthe act of putting in working order|Pfixings</string>
		<string>good|aof high quality|Cbetter</string>
		<string>salt|na compound &amp; a seasoning</string>
	</array>
</dict>
</plist>
)";

// An asset root of its own holding the fixture (or nothing), the real root back after.
class DefinitionsTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quillmere-definitions-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "data");
        savedRoot_ = qe::FileUtils::getInstance().getAssetRoot();
        qe::FileUtils::getInstance().setAssetRoot(root_.string());
        resetDefinitions();
        qe::setLogSink(
            [this](qe::LogLevel, const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        qe::resetLogSink();
        qe::FileUtils::getInstance().setAssetRoot(savedRoot_);
        resetDefinitions();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void writeFixture() { std::ofstream(root_ / "data" / "definitions.plist") << kFixture; }

    fs::path root_;
    std::string savedRoot_;
    std::vector<std::string> logLines_;
};

TEST_F(DefinitionsTest, FindsBasesAndFormsInAnyCase) {
    writeFixture();
    struct Case {
        const char* asked;
        const char* word;
        const char* base;
        const char* form;
        const char* firstPartOfSpeech;
        size_t senses;
    };
    const Case cases[] = {
        {"goose", "goose", "goose", "", "noun", 2},
        {"Geese", "geese", "goose", "plural of", "noun", 1},
        {"WALKED", "walked", "walk", "past tense of", "verb", 1},
        {"walking", "walking", "walk", "-ing form of", "verb", 1},
        {"walks", "walks", "walk", "form of", "verb", 1},
        {"ridden", "ridden", "ride", "past participle of", "verb", 1},
        {"faster", "faster", "fast", "comparative of", "adjective", 1},
        {"fastest", "fastest", "fast", "superlative of", "adjective", 1},
        {"fast", "fast", "fast", "", "adjective", 2},
        {"fly", "fly", "fly", "", "verb", 2},
        {"flies", "flies", "fly", "plural of", "noun", 1},
        {"sooner", "sooner", "soon", "comparative of", "adverb", 1},
        {"fixing", "fixing", "fix", "-ing form of", "verb", 1},
        {"fixings", "fixings", "fixing", "plural of", "noun", 1},
        {"better", "better", "good", "comparative of", "adjective", 1},
        {"betters", "betters", "better", "plural of", "noun", 1},
    };
    for (const Case& c : cases) {
        const auto d = lookupDefinition(c.asked);
        ASSERT_TRUE(d.has_value()) << c.asked;
        EXPECT_EQ(d->word, c.word) << c.asked;
        EXPECT_EQ(d->base, c.base) << c.asked;
        EXPECT_EQ(d->form, c.form) << c.asked;
        ASSERT_EQ(d->senses.size(), c.senses) << c.asked;
        EXPECT_EQ(d->senses[0].partOfSpeech, c.firstPartOfSpeech) << c.asked;
    }
    const auto goose = lookupDefinition("goose");
    EXPECT_EQ(goose->senses[0].gloss, "web-footed long-necked bird");
    EXPECT_EQ(goose->senses[1].partOfSpeech, "verb");
    EXPECT_EQ(goose->senses[1].gloss, "prod or poke suddenly");
    EXPECT_EQ(lookupDefinition("geese")->senses[0].gloss, "web-footed long-necked bird");
    EXPECT_EQ(lookupDefinition("salt")->senses[0].gloss, "a compound & a seasoning");
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(DefinitionsTest, UnknownWordsHaveNone) {
    writeFixture();
    for (const char* word : {"gooses", "wal", "", "walk|", "ped", "geese "}) {
        EXPECT_FALSE(lookupDefinition(word).has_value()) << '"' << word << '"';
    }
}

// Missing or not a definitions file: every look-up answers nothing, one line is logged,
// and the file is not tried again until reset.
TEST_F(DefinitionsTest, AnUnreadableFileLogsOnceAndAnswersNothing) {
    const char* bodies[] = {nullptr, "<plist version=\"1.0\"><dict><key>bases</key>",
                            "<plist version=\"1.0\"><array/></plist>"};
    for (const char* body : bodies) {
        resetDefinitions();
        logLines_.clear();
        fs::remove(root_ / "data" / "definitions.plist");
        if (body) std::ofstream(root_ / "data" / "definitions.plist") << body;
        EXPECT_FALSE(lookupDefinition("walk").has_value());
        EXPECT_FALSE(lookupDefinition("geese").has_value());
        ASSERT_EQ(logLines_.size(), 1u) << (body ? body : "missing");
        EXPECT_NE(logLines_[0].find("definitions.plist"), std::string::npos) << logLines_[0];
        writeFixture();
        EXPECT_FALSE(lookupDefinition("walk").has_value()) << "read again before a reset";
    }
    resetDefinitions();
    EXPECT_TRUE(lookupDefinition("walk").has_value());
}

}  // namespace
}  // namespace qm
