/*
 * Checks which addresses openURL accepts and what it leaves behind for each. An accepted address
 * is recorded and passed to the handler, if one is set; a refused one reaches neither and leaves
 * one log line. The record and the handler are static state shared by the tests, so the fixture
 * clears both after each.
 */
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include "engine/device/LogCapture.h"

namespace qe {
namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    // A handler may capture a test's locals by reference, so it is dropped here, before another
    // test could call it.
    void TearDown() override {
        Application::setOpenURLHandler(nullptr);
        Application::clear();
    }
};

TEST_F(ApplicationTest, OpensOnlyHttpsAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The last two rows pin the length limit: the prefix has 20 characters, so 1980 more make
    // 2000, which opens, and 1981 make 2001, which does not.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.example.words", true},
        {"HTTPS://example.com", true},
        {"https://example.com/a#b", true},
        {"http://example.com", false},
        {"market://details?id=com.example.words", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https:example.com", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com\nSet-Cookie: x", false},
        {"", false},
        {"https://user:pw@example.com/", false},
        {"https://example.com@evil.example/", false},
        {"https://user@example.com", false},
        {"https://example.com/mail?to=a@b.example", true},
        {"https://example.com/a\xc2\x85/z", false},          // C1 next line
        {"https://example.com/\xe2\x80\xaegpj.exe", false},  // right-to-left override
        {"https://example.com/%E2%80%AEgpj.exe", false},     // the same, encoded
        {"https://example.com/\xe2\x81\xa6x", false},        // left-to-right isolate
        {"https://example.com/%0d%0aSet-Cookie:x", false},
        {"https://example.com/caf\xc3\xa9", true},
        {"https://example.com/" + std::string(1980, 'a'), true},  // 2,000 characters
        {"https://example.com/" + std::string(1981, 'a'), false},
    };
    std::vector<std::string> handled;
    Application::setOpenURLHandler([&](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture per case, so the count below covers this address alone.
        test::LogCapture log;
        EXPECT_EQ(Application::openURL(c.url), c.opens);
        EXPECT_EQ(log.lines.size(), c.opens ? 0u : 1u);
        if (c.opens) opened.push_back(c.url);
    }
    EXPECT_EQ(Application::recorded(), opened);
    // Equal lists, order included: the handler saw no refused address and each accepted one once.
    EXPECT_EQ(handled, opened);
}

TEST_F(ApplicationTest, RefusalLogsOneLineWhateverTheAddressHolds) {
    test::LogCapture log;
    Application::openURL("http://a\n\x01zzz");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find_first_of("\n\x01"), std::string::npos) << log.lines[0];
}

TEST_F(ApplicationTest, ReturnsTheHandlersAnswer) {
    EXPECT_TRUE(Application::openURL("https://example.com")) << "no handler: recorded only";
    Application::setOpenURLHandler([](const std::string&) { return false; });
    // A handler's refusal comes back to the caller, yet the address is still recorded, hence the 2
    // entries below.
    EXPECT_FALSE(Application::openURL("https://example.com/2"));
    EXPECT_EQ(Application::recorded().size(), 2u);
    Application::clear();
    EXPECT_TRUE(Application::recorded().empty());
}

}  // namespace
}  // namespace qe
