// The background HTTP client on its own: what it refuses, how it is cancelled, what it traces.
#include "engine/net/HttpRequest.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Each test talks to a real httplib server on the loopback address, served from its own thread,
// while TestEngine collects the trace lines that the checks count. SetUp returns only once the
// server runs, and TearDown takes things apart in the opposite order.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        http.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Sends one byte about every 200 ms and never marks the body as finished, so the
            // transfer goes on until the client leaves and the provider returns false.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return sink.is_writable() && sink.write(".", 1);
            });
        });
        // Bound before the thread starts, so the port is already known when At() builds an
        // address.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        // Neither a request nor the stop() in TearDown may come before the server loop is running.
        while (!http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Workers finish first, while the server can still answer them; the join must follow
        // stop(), since destroying a joinable std::thread terminates the program.
        eng::HttpRequest::WaitForAll();
        http.stop();
        thread.join();
    }
    std::string At(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    bool WaitDone(eng::HttpRequest& r, double seconds = 10) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!r.IsDone() && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Asked once more after the loop, so a request that finishes right at the deadline still
        // counts as done.
        return r.IsDone();
    }

    TestEngine engine;
    httplib::Server http;
    std::thread thread;
    int port = 0;
};

TEST_F(HttpRequestTest, AFetchIsTracedOnceWithItsStatusAndSize) {
    auto request = eng::HttpRequest::Get(At("/hello"));
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Body(), "hello");
    // Asking again after the end must not trace a second line, or the count below would be 2.
    request->IsDone();
    EXPECT_EQ(engine.CountTraced("http", "GET " + At("/hello") + " 200 5"), 1);

    auto missing = eng::HttpRequest::Get(At("/nothing"));
    ASSERT_TRUE(WaitDone(*missing));
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->Error(), "status 404");
}

TEST_F(HttpRequestTest, OnlyWebAddressesAreFetched) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "/etc/passwd", ""}) {
        SCOPED_TRACE(address);
        auto request = eng::HttpRequest::Get(address);
        EXPECT_TRUE(request->IsDone()) << "refused at once";
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(eng::HttpRequest::Running(), 0) << "no worker for it";
    }
    // All five refusals leave status 0 and size 0; the shared tail is counted because the
    // addresses differ.
    EXPECT_EQ(engine.CountTraced("http", " 0 0"), 5);
}

TEST_F(HttpRequestTest, CancellingOrDroppingEndsATransferSoon) {
    auto request = eng::HttpRequest::Get(At("/slow"));
    // Longer than the 200 ms before the first byte, so the cancel should meet a transfer already
    // under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    request->Cancel();
    ASSERT_TRUE(WaitDone(*request, 3));
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
    EXPECT_EQ(request->Error(), "cancelled");

    // Dropping the only handle is traced at once, but the worker may need a moment to end, hence
    // the wait on Running() below.
    eng::HttpRequest::Get(At("/slow")).reset();
    EXPECT_EQ(engine.CountTraced("http", At("/slow") + " 0 0"), 1) << "a dropped request shows as no answer";
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (eng::HttpRequest::Running() > 0 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(eng::HttpRequest::Running(), 0);
}

TEST_F(HttpRequestTest, ASceneSwitchCancelsWhatTheOldScreenAsked) {
    auto request = eng::HttpRequest::Get(At("/slow"));
    // Nothing here calls Cancel(); loading the scene has to do it.
    engine.LoadScene("Loading");
    ASSERT_TRUE(WaitDone(*request, 3));
    EXPECT_EQ(request->Error(), "cancelled");
}

TEST_F(HttpRequestTest, TheSizeCapStopsALongBody) {
    eng::HttpOptions small;
    // "hello" has five bytes, two more than allowed.
    small.maxBytes = 3;
    auto request = eng::HttpRequest::Get(At("/hello"), small);
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "larger than 3 bytes");
}

} // namespace
