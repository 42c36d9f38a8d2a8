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
        // Stands in for the platform: it records each address handed over and reports success, so
        // nothing is opened for real.
        eng::UrlOpener::SetBackend([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    // The backend is shared by the whole process and its lambda holds a pointer to this fixture,
    // so it must be removed before the fixture is destroyed.
    void TearDown() override { eng::UrlOpener::SetBackend({}); }
    TestEngine engine;
    std::vector<std::string> opened;
};

TEST_F(PlatformServicesTest, OpensWebAndStoreAddresses) {
    // These cover both web schemes, a query with a fragment, a long address, the store scheme and
    // a scheme in capitals.
    for (const std::string& address :
         std::vector<std::string>{"https://toycarworkshop.example/privacy", "http://example.org",
                                  "https://play.google.com/store/apps/details?id=a.b&hl=en#reviews",
                                  "https://example.org/?q=" + std::string(2000, 'a'),
                                  "market://details?id=com.toycarworkshop.game", "HTTPS://EXAMPLE.ORG"}) {
        SCOPED_TRACE(address);
        opened.clear();
        EXPECT_TRUE(eng::UrlOpener::Open(address));
        // Exactly one call with the text unchanged: even the address in capitals is not rewritten.
        EXPECT_EQ(opened, std::vector<std::string>{address});
        EXPECT_TRUE(engine.Traced("url", address));
    }
}

TEST_F(PlatformServicesTest, RefusesEveryOtherAddress) {
    // Refused for various reasons: another scheme or none, nothing after the scheme, a leading
    // space, control characters, shell or quoting characters, or bytes outside ASCII. The last
    // address adds MaxLength characters to a 23-character start and so is too long.
    for (const std::string& address :
         std::vector<std::string>{"javascript:alert(1)",
                                  "JavaScript:alert(1)",
                                  "file:///etc/passwd",
                                  "file:relative",
                                  "intent://scan#Intent;end",
                                  "https:",
                                  "",
                                  "example.org",
                                  " https://example.org",
                                  "https://example.org/\nforged line",
                                  "data:text/html,hi",
                                  "content://settings/system",
                                  "sh -c 'xdg-open https://example.org'",
                                  "https://example.org/;rm${IFS}-rf${IFS}~|sh",
                                  "https://example.org/`reboot`",
                                  "https://example.org/$(<x)",
                                  "https://example.org/\\..\\x",
                                  "https://example.org/\x1b[2J",
                                  "https://example.org/\x7f",
                                  "https://exa\xc3\xa9mple.org",
                                  "https://example.org/\"onclick=\"x",
                                  "mailto:someone@example.org",
                                  "tel:+100",
                                  "https://example.org/?q=" + std::string(eng::UrlOpener::MaxLength, 'a')}) {
        SCOPED_TRACE(address);
        // Cleared for each address, so the warning for an earlier one cannot satisfy the check for
        // this one.
        engine.ClearTrace();
        EXPECT_FALSE(eng::UrlOpener::Open(address));
        EXPECT_FALSE(engine.Traced("url"));
        EXPECT_TRUE(engine.Traced("log", "warning Refused to open"));
        // An address may hold a newline or an escape, which must not reach the trace and look like
        // a line of its own. The cast to unsigned matters where char is signed: bytes from 0x80 up
        // would be negative and count as control characters.
        for (auto& line : engine.TraceLines())
            for (char c : line.detail)
                EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20)
                    << "the log line carries no control character";
    }
    // Never cleared in the loop, so this covers every address above.
    EXPECT_TRUE(opened.empty());
}

TEST_F(PlatformServicesTest, HeadlessRunsTraceButOpenNothing) {
    // Removes the recording backend. With none set, Open still traces the address and reports
    // success.
    eng::UrlOpener::SetBackend({});
    EXPECT_TRUE(eng::UrlOpener::Open("https://example.org"));
    EXPECT_TRUE(engine.Traced("url", "https://example.org"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PlatformServicesTest, PlatformThatCannotOpenIsReported) {
    eng::UrlOpener::SetBackend([](const std::string&) { return false; });
    // The address itself is fine, so this failure comes from the backend's answer and has its own
    // warning, different from a refusal.
    EXPECT_FALSE(eng::UrlOpener::Open("https://example.org"));
    EXPECT_TRUE(engine.Traced("log", "warning The platform could not open"));
}

TEST_F(PlatformServicesTest, AnalyticsEventsGoToTheLogAndTheTrace) {
    eng::Analytics::LogEvent("exp_01");
    // An event without a name is dropped, which is why the count below is 1 and not 2.
    eng::Analytics::LogEvent("");
    EXPECT_EQ(engine.CountTraced("analytics"), 1);
    EXPECT_TRUE(engine.Traced("analytics", "exp_01"));
    EXPECT_TRUE(engine.Traced("log", "info Analytics event exp_01"));
}

} // namespace
