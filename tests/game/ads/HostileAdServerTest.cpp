// Ad servers that misbehave: every download ends within 15 s, the frames keep coming, the ads stay
// hidden and nothing is written to the data folder.
#include "tests/game/ads/AdFixture.h"

#include <httplib.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// One misbehaving server. `routes` is called on the server before it starts to listen, and `name`
// becomes part of the test's name with everything but letters and digits dropped.
struct Hostile {
    const char* name;
    std::function<void(httplib::Server&)> routes;
};

std::string ValidCatalogue() {
    return AdFixture::Catalogue({2, 3}, {2, 3}, {2, 3}).dump();
}

// Answers GET on whatever path the game asks for. The handler runs on a server thread long after
// this function has returned, so it keeps its own copy of the body.
void Everywhere(httplib::Server& s, std::string body) {
    s.Get(R"(/.*)", [body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    });
}

const Hostile Cases[] = {
    {"oversized body",
     [](httplib::Server& s) {
         // 3 << 20 is 3,145,728 letters inside otherwise well-formed JSON, so size is the only
         // thing wrong with it.
         Everywhere(s, "{\"Type\": 0, \"x\": \"" + std::string(3 << 20, 'a') + "\"}");
     }},
    {"slow drip",
     [](httplib::Server& s) {
         s.Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
             // Counted per request: one space every 0.4 s for 40 s, about 100 bytes in all. Data
             // keeps trickling in, so a limit on silence between reads does not end this download
             // within 15 s; a limit on the whole transfer does.
             auto until = Clock::now() + std::chrono::seconds(40);
             res.set_chunked_content_provider("application/json", [until](size_t, httplib::DataSink& sink) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(400));
                 // Returning false ends the response. Checking `is_writable` lets the handler
                 // finish soon after the client hangs up, so stopping the server need not wait out
                 // the 40 s.
                 return Clock::now() < until && sink.is_writable() && sink.write(" ", 1);
             });
         });
     }},
    {"endless chunks",
     [](httplib::Server& s) {
         s.Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
             // The provider sends 65,536 bytes a call and does not signal an end, so the response
             // lasts until the client leaves. Each byte opens another JSON array, so the text is
             // nested as well as long.
             res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                 static const std::string chunk(64 << 10, '[');
                 return sink.is_writable() && sink.write(chunk.data(), chunk.size());
             });
         });
     }},
    {"redirect to a file",
     [](httplib::Server& s) {
         s.Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
             res.set_redirect("file:///etc/passwd");
         });
     }},
    {"redirect loop",
     [](httplib::Server& s) {
         // Redirects to the very path that was asked for, so following it repeats the same request
         // until the client gives up.
         s.Get(R"(/.*)",
               [](const httplib::Request& req, httplib::Response& res) { res.set_redirect(req.path); });
     }},
    {"malformed JSON", [](httplib::Server& s) { Everywhere(s, "{\"Type\": 0, \"PosterList\": [1, "); }},
    {"deeply nested JSON",
     [](httplib::Server& s) {
         // The brackets balance, so this is valid JSON 100,000 levels deep. A parser that calls
         // itself once per level could run out of stack here.
         Everywhere(s, "{\"ADItemMessages\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
     }},
    {"wrong types",
     [](httplib::Server& s) {
         // This parses without error, so the trouble only reaches the code that reads the fields:
         // strings for numbers, 1e300 where no integer type can hold it, and arrays mixing
         // numbers, strings and null.
         Everywhere(
             s, R"({"Type": "zero", "PosterNum": 1e300, "PosterList": "2", "GoogleList": [2, "x", null, 1.5],
                          "BGColor": [1, 2], "MaxNum": -5, "_GeneralMode": "yes", "ADUnitMessages": {"AppID": 1},
                          "ADItemMessages": [7, "x", {"AppID": "2", "RandomAd": "yes", "GoogleAdd": 5}]})");
     }},
    {"a picture that is not a picture",
     [](httplib::Server& s) {
         // The configuration is valid here, so the game gets as far as fetching pictures. The
         // content type promises a PNG while the body is HTML, which leaves it to decoding to
         // notice.
         s.Get(R"(/.*Texture/.*)", [](const httplib::Request&, httplib::Response& res) {
             res.set_content("<html>not a picture</html>", "image/png");
         });
         s.Get(R"(/.*Config\.json)", [](const httplib::Request&, httplib::Response& res) {
             res.set_content(ValidCatalogue(), "application/json");
         });
     }},
};

// One line per entry, path and size, with directories counted as 0. Directory iteration has no
// fixed order, so the sort is what makes two snapshots comparable with ==.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.push_back(entry.path().string() + " " +
                        std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
    std::sort(names.begin(), names.end());
    return names;
}

class HostileAdServerTest : public AdFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    void TearDown() override {
        // `stop` makes `listen_after_bind` return so that the join can finish. The thread is not
        // joinable if the test ended at the port check, and destroying a thread that is still
        // joinable would terminate the whole program.
        http.stop();
        if (thread.joinable()) thread.join();
        AdFixture::TearDown();
    }
    httplib::Server http;
    std::thread thread;
};

TEST_P(HostileAdServerTest, EndsInTimeAndTheGamePlaysOn) {
    GetParam().routes(http);
    // The system picks a free port, so parallel runs do not collide; a failed bind gives a value
    // that is not positive.
    const int port = http.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { http.listen_after_bind(); });
    // Waits for the accept loop, so that the game's requests get answers and `stop` in TearDown
    // finds a running server.
    while (!http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    App* app = App::Instance();
    // Goes through pointers to the string members of App that hold the addresses. It must come
    // before the title scene loads, or the first requests would go elsewhere.
    for (std::string App::*root : Roots())
        app->*root = "http://127.0.0.1:" + std::to_string(port) + "/";

    engine.LoadScene("title");
    engine.Step();
    // Taken after the first frame, so whatever loading the scene writes is not blamed on the
    // downloads.
    const std::vector<std::string> files = Listing(engine.DataDir());
    const auto start = Clock::now();
    double slowestFrame = 0;
    bool ended = false;
    // The loop gives up at 20 s, beyond the 15 s allowed, so a late download is measured and a
    // stuck one still ends the test.
    while (!ended && Clock::now() - start < std::chrono::seconds(20)) {
        const auto before = Clock::now();
        engine.Step();
        slowestFrame = std::max(slowestFrame, std::chrono::duration<double>(Clock::now() - before).count());
        // No running request is also the state before the first one starts, so both configuration
        // files must have been requested too.
        ended = engine.CountTraced("http", "AdConfig.json") >= 1 &&
                engine.CountTraced("http", "AdTopConfig.json") >= 1 && eng::HttpRequest::Running() == 0;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(ended);
    EXPECT_LT(seconds, 15.0);
    // Another second of frames gives a late reaction to the bad answers, such as showing an ad or
    // saving a file, time to appear before the checks.
    engine.RunFor(1);
    Settle();

    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "title");
    AdButton* button = Find<AdButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Shown());
    ASSERT_NE(Find<AiAdPanel>(), nullptr);
    EXPECT_FALSE(Find<AiAdPanel>()->Shown());
    EXPECT_LT(slowestFrame, 0.5) << "downloads never hold up a frame";
    EXPECT_EQ(Listing(engine.DataDir()), files) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileAdServerTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Hostile>& param) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores: "slow
                             // drip" becomes "slowdrip". Names in the table must still differ
                             // after this. The cast matters because `isalnum` is undefined for
                             // negative char values.
                             for (const char* c = param.param.name; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             return name;
                         });

} // namespace
