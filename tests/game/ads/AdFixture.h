#pragma once
// The house advertising against a real ad server on the loopback address: a catalogue folder
// written by the test (pictures copied from the sample catalogue), the game's roots pointed at it,
// and frames stepped while the downloads run in real time.
#include "AdServer.h"
#include "engine/core/Object.h"
#include "game/ads/AdAddress.h"
#include "game/ads/AdButton.h"
#include "game/ads/AdView.h"
#include "game/ads/AiAdPanel.h"
#include "tests/game/frontend/GateFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

class AdFixture : public GateFixture {
public:
    /// A fixed-mode catalogue with entries for `ids`, the posters and tiles given.
    static nlohmann::json Catalogue(const std::vector<int>& ids, const std::vector<int>& posters,
                                    const std::vector<int>& tiles) {
        nlohmann::json entries = nlohmann::json::array();
        for (int id : ids)
            entries.push_back(Entry(id));
        return {{"Type", 0},
                {"PosterNum", int(posters.size())},
                {"PosterList", posters},
                {"GoogleList", tiles},
                {"AppleList", tiles},
                {"ADItemMessages", entries}};
    }

protected:
    void SetUp() override {
        GateFixture::SetUp();
        AdAddress::Reset();
        AdView::Forget();
        folder = TestEngine::MakeTempDir();
        std::filesystem::create_directories(std::filesystem::path(folder) / "Texture");
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        GateFixture::TearDown();
    }

    /// Writes a file of the catalogue folder.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
    }
    void Write(const std::string& name, const nlohmann::json& doc) { Write(name, doc.dump()); }
    /// Copies pictures of the sample catalogue ("Icon_Train") into the folder's "Texture/".
    void CopyPictures(std::initializer_list<const char*> names) {
        for (const char* name : names)
            std::filesystem::copy_file(
                std::filesystem::path(ADSERVER_SAMPLE_DIR) / "Texture" / (std::string(name) + ".png"),
                std::filesystem::path(folder) / "Texture" / (std::string(name) + ".png"),
                std::filesystem::copy_options::overwrite_existing);
    }
    /// Starts the server and points every root of the game at it (or only the given one).
    void Serve(std::string App::*only = nullptr) {
        server = std::make_unique<adserver::AdServer>(folder);
        ASSERT_GT(server->Start(0), 0);
        App* app = App::Instance();
        for (std::string App::*root : Roots())
            app->*root = only == nullptr || root == only ? server->Root() : "";
    }
    static std::vector<std::string App::*> Roots() {
        return {&App::_AdServerMain,           &App::_AdServerInternational1, &App::_AdServerInternational2,
                &App::_AdServerInternational3, &App::_AdServerChina1,         &App::_AdServerChina2};
    }
    /// Steps frames until `done` holds or `seconds` of real time passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 15) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
                return false;
            engine.Step();
        }
        return true;
    }
    /// Steps until no download runs, then two frames more for the routines that waited on them.
    void Settle() {
        RunUntil([] { return eng::HttpRequest::Running() == 0; });
        engine.Step(2);
    }
    /// Steps until `count` requests to addresses containing `part` have ended.
    bool WaitForRequests(const std::string& part, int count = 1, double seconds = 15) {
        return RunUntil([&] { return engine.CountTraced("http", part) >= count; }, seconds);
    }
    template <class T> T* Find() {
        for (eng::Object* root : engine.Scenes().ActiveScene()->RootObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

public:
    /// An app entry whose pictures are all the sample catalogue's train.
    static nlohmann::json Entry(int id, const std::string& picture = "Train") {
        return {{"AppID", id},
                {"RandomAd", true},
                {"RandomAdPoster", true},
                {"IconEnglishName", "App " + std::to_string(id)},
                {"IconChineseName", "应用"},
                {"GoogleAdd", "https://play.google.com/store/apps/details?id=app" + std::to_string(id)},
                {"AppleAdd", "https://apps.apple.com/app/id" + std::to_string(id)},
                {"AmazonAdd", "https://www.amazon.com/gp/mas/dl/android?p=app" + std::to_string(id)},
                {"HuaWeiAdd", "https://appgallery.huawei.com/app/C" + std::to_string(id)},
                {"TitleButtonTexNameEn", "Title_" + picture + "_En"},
                {"TitleButtonTexNameCn", "Title_" + picture + "_Cn"},
                {"BigAdTexName", "Poster_" + picture + "_En"},
                {"IconAdTexName", "Icon_" + picture}};
    }

protected:
    void WriteAllPictures() {
        CopyPictures({"Icon_Train", "Poster_Train_En", "Title_Train_En", "Top_Train"});
    }

    std::string folder;
    std::unique_ptr<adserver::AdServer> server;
};
