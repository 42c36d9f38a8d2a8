// The address opener lets only web and store addresses out; analytics stay on the device.
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::UrlOpener::SetBackend([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    void TearDown() override { eng::UrlOpener::SetBackend({}); }
    TestEngine engine;
    std::vector<std::string> opened;
};

TEST_F(PlatformServicesTest, OpensWebAndStoreAddresses) {
    for (std::string address : {"https://toycarworkshop.example/privacy", "http://example.org",
                                "market://details?id=com.toycarworkshop.game", "HTTPS://EXAMPLE.ORG"}) {
        SCOPED_TRACE(address);
        opened.clear();
        EXPECT_TRUE(eng::UrlOpener::Open(address));
        EXPECT_EQ(opened, std::vector<std::string>{address});
        EXPECT_TRUE(engine.Traced("url", address));
    }
}

TEST_F(PlatformServicesTest, RefusesEveryOtherAddress) {
    for (std::string address :
         {"javascript:alert(1)", "JavaScript:alert(1)", "file:///etc/passwd", "file:relative",
          "intent://scan#Intent;end", "https:", "", "example.org", " https://example.org",
          "https://example.org/\nforged line", "data:text/html,hi"}) {
        SCOPED_TRACE(address);
        engine.ClearTrace();
        EXPECT_FALSE(eng::UrlOpener::Open(address));
        EXPECT_FALSE(engine.Traced("url"));
        EXPECT_TRUE(engine.Traced("log", "warning Refused to open"));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(PlatformServicesTest, HeadlessRunsTraceButOpenNothing) {
    eng::UrlOpener::SetBackend({});
    EXPECT_TRUE(eng::UrlOpener::Open("https://example.org"));
    EXPECT_TRUE(engine.Traced("url", "https://example.org"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PlatformServicesTest, PlatformThatCannotOpenIsReported) {
    eng::UrlOpener::SetBackend([](const std::string&) { return false; });
    EXPECT_FALSE(eng::UrlOpener::Open("https://example.org"));
    EXPECT_TRUE(engine.Traced("log", "warning The platform could not open"));
}

TEST_F(PlatformServicesTest, AnalyticsEventsGoToTheLogAndTheTrace) {
    eng::Analytics::LogEvent("exp_01");
    eng::Analytics::LogEvent("");
    EXPECT_EQ(engine.CountTraced("analytics"), 1);
    EXPECT_TRUE(engine.Traced("analytics", "exp_01"));
    EXPECT_TRUE(engine.Traced("log", "info Analytics event exp_01"));
}

} // namespace
