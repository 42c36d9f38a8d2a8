// The ad button, panel, carousel, tiles and strip against a real loopback ad server.
#include "engine/core/Platform.h"
#include "engine/ui/UIRoot.h"
#include "game/ads/AdItem.h"
#include "game/ads/AdPoster.h"
#include "game/ads/AiAdIcon.h"
#include "game/ads/PosterMove.h"
#include "game/core/LoadMode.h"
#include "game/core/MgrLevel.h"
#include "tests/game/ads/AdFixture.h"

#include <algorithm>

namespace {

// Runs the title screen's ads against a loopback server and checks what they fetch, show and open.
// A test writes a catalogue, starts the server and only then loads the title, because loading
// starts the fetches; the panel is then opened through the button. Frames advance game time while
// downloads take real time, so the helpers mix stepped waits with waits on the request trace.
// Tests that loop over cases reset the ad address, drop the server and clear the trace between
// rounds, since SetUp runs just once for the whole loop.
class AdsTest : public AdFixture {
protected:
    /// Loads the title screen, whose ad button and strip start their fetches.
    void LoadTitle() { engine.LoadScene("title"); }
    /// Loads the title with `catalogue` served and waits for the button's catalogue.
    AdButton* TitleWith(const nlohmann::json& catalogue) {
        Write("AdConfig.json", catalogue);
        WriteAllPictures();
        Serve();
        LoadTitle();
        EXPECT_TRUE(WaitForRequests("AdConfig.json"));
        // The wait ends as soon as the request is traced; a few more frames let the button act on
        // the answer.
        engine.Step(3);
        return Find<AdButton>();
    }
    /// Opens the panel from the button and lets its posters and tiles arrive.
    AdView* OpenPanel(AdButton* button, float seconds = 1.5f) {
        EXPECT_NE(button, nullptr);
        // The ASSERT macros return void and cannot be used in a function with a result, so the
        // null case is reported by EXPECT and then left by hand.
        if (!button) return nullptr;
        button->OnClick();
        engine.Step();
        AdView* view = Find<AdView>();
        if (!view) {
            // Looks below the widget root as well when the search from the scene's root objects
            // finds no panel.
            eng::UIRoot* root = eng::UIRoot::Find();
            view = root ? root->GetObject().GetComponentInChildren<AdView>(true) : nullptr;
        }
        EXPECT_NE(view, nullptr);
        // The stepped time lets the panel's routines start their fetches; Settle alone would
        // return almost at once if no download were running yet.
        engine.RunFor(seconds);
        Settle();
        return view;
    }
    // Inactive objects are included, and a null view gives an empty list, so a failed OpenPanel
    // shows up as a wrong count instead of a crash.
    template <class T> std::vector<T*> All(AdView* view) {
        std::vector<T*> found;
        if (view) view->GetObject().GetComponentsInChildren<T>(found, true);
        return found;
    }
};

TEST_F(AdsTest, WithNoServerSetNothingIsAskedAndTheAdsStayHidden) {
    LoadTitle();
    engine.RunFor(3);
    EXPECT_FALSE(engine.Traced("http"));
    EXPECT_EQ(Find<AdButton>(), nullptr) << "the ad button removes itself";
    // Unlike the button, the strip stays in the scene and merely remains hidden.
    AiAdPanel* strip = Find<AiAdPanel>();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->Shown());
}

TEST_F(AdsTest, ATapOnTheButtonOnceTheTitleIsLeavingOpensNoPanel) {
    AdButton* button = TitleWith(Catalogue({1, 2}, {2}, {2}));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(App::Level()->LoadScene("newcar", 0.5f, LoadMode::LoadingCacheStreamFadeInAsync));
    // Cleared after the scene change has begun, so that a button sound in the trace can come only
    // from the tap below.
    engine.ClearTrace();
    button->OnClick();
    engine.Step();
    EXPECT_EQ(Find<AdView>(), nullptr);
    EXPECT_FALSE(engine.Traced("sound", "button_press"));
    engine.RunFor(3);
    EXPECT_TRUE(engine.Traced("scene-loaded", "newcar"));
    EXPECT_EQ(Find<AdView>(), nullptr) << "nor on the next screen";
}

TEST_F(AdsTest, FixedModeSkipsTheGamesOwnIdEverywhere) {
    const int own = App::Instance()->_AppID;
    // The game's own id stands first in both lists: {own, 3, 2} must become {3, 2}, and {own, 2,
    // 3, 4} must become {2, 3, 4}.
    AdButton* button = TitleWith(Catalogue({own, 2, 3, 4}, {own, 3, 2}, {own, 2, 3, 4}));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Featured(), 3) << "the second poster when the first is our own";
    // The button shows itself some time after its app is chosen, so this waits in real time, up to
    // the helper's 15 s.
    ASSERT_TRUE(RunUntil([button] { return button->Shown(); }));
    EXPECT_TRUE(engine.Traced("http", "Texture/Title_Train_En.png 200"));

    AdView* view = OpenPanel(button);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PosterIds(), (std::vector<int>{3, 2}));
    EXPECT_EQ(view->TileIds(), (std::vector<int>{2, 3, 4}));
    for (AdItem* item : All<AdItem>(view)) {
        EXPECT_NE(item->Message().AppID, own);
        EXPECT_TRUE(item->Loaded());
    }
    EXPECT_EQ(All<AdPoster>(view).size(), 2u);
}

TEST_F(AdsTest, RandomModeFeaturesAnAppOnlyAboveThreePosters) {
    for (int posters : {3, 4}) {
        SCOPED_TRACE(posters);
        AdAddress::Reset();
        // Both fixed lists are left empty: with Type 1 the apps are drawn from the six entries
        // instead.
        nlohmann::json catalogue = Catalogue({1, 2, 3, 4, 5, 6}, {}, {});
        catalogue["Type"] = 1;
        catalogue["PosterNum"] = posters;
        catalogue["GoogleMaxNum"] = 4;
        AdButton* button = TitleWith(catalogue);
        ASSERT_NE(button, nullptr);
        // A fixed wait instead of one for Shown(), which never becomes true in the round with
        // three posters.
        engine.RunFor(0.5f);
        Settle();
        if (posters <= 3) {
            EXPECT_EQ(button->Featured(), 0);
            EXPECT_FALSE(engine.Traced("http", "Title_"));
            EXPECT_FALSE(button->Shown());
        } else {
            EXPECT_NE(button->Featured(), 0);
            EXPECT_NE(button->Featured(), 1);
            // The list sizes follow the catalogue: PosterNum is 4 and GoogleMaxNum is 4, drawn
            // from the five entries left once id 1 is excluded.
            EXPECT_EQ(AdView::RandomPosterList.size(), 4u);
            EXPECT_EQ(AdView::RandomList.size(), 4u);
            for (int id : AdView::RandomList)
                EXPECT_NE(id, 1);
            EXPECT_TRUE(button->Shown());
        }
        server.reset();
        // Without this the next round's wait for AdConfig.json would be met at once by the request
        // traced in this one.
        engine.ClearTrace();
    }
}

TEST_F(AdsTest, SevenTilesFillARowOfSixAndOneBelow) {
    // With 0 extra seconds the panel is seen while it is still adding tiles; the default 1.5 s
    // could be enough for all seven.
    AdView* view = OpenPanel(TitleWith(Catalogue({2, 3, 4, 5, 6, 7, 8}, {2}, {2, 3, 4, 5, 6, 7, 8})), 0);
    ASSERT_NE(view, nullptr);
    EXPECT_LT(All<AdItem>(view).size(), 7u) << "tiles come one by one";
    engine.RunFor(1);
    std::vector<AdItem*> items = All<AdItem>(view);
    ASSERT_EQ(items.size(), 7u);
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::Vector3 at = items[i]->GetObject().GetTransform().LocalPosition();
        // Tile 6 gives column 6 % 6 = 0 and row 6 / 6 = 1: back at the left edge, one cell down.
        // The row is subtracted because y points up.
        const float column = float(i % 6), row = float(i / 6);
        EXPECT_FLOAT_EQ(at.x, view->_ItemOrigin.x + column * view->_ItemCell.x) << i;
        EXPECT_FLOAT_EQ(at.y, view->_ItemOrigin.y - row * view->_ItemCell.y) << i;
    }
}

TEST_F(AdsTest, TheStripShowsOnlyWithExactlyThreeApps) {
    CopyPictures({"Top_Train"});
    for (int count : {2, 3, 4}) {
        SCOPED_TRACE(count);
        AdAddress::Reset();
        nlohmann::json units = nlohmann::json::array();
        std::vector<int> ids;
        // Ids start at 2, so a count of 3 gives apps 2, 3 and 4.
        for (int id = 2; id < 2 + count; ++id) {
            units.push_back({{"AppID", id},
                             {"iconName", "Top_Train"},
                             {"GoogleAdd", "https://example.org/" + std::to_string(id)}});
            ids.push_back(id);
        }
        Write("AdTopConfig.json", nlohmann::json{{"MaxNum", count},
                                                 {"_GeneralMode", true},
                                                 {"_GeneralAdType", 1},
                                                 {"_GeneralFixedAdList", ids},
                                                 {"ADUnitMessages", units}});
        Serve();
        LoadTitle();
        ASSERT_TRUE(WaitForRequests("AdTopConfig.json"));
        // Gives the strip time to ask for its pictures before Settle looks for running downloads.
        engine.RunFor(0.3f);
        Settle();
        AiAdPanel* strip = Find<AiAdPanel>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->Shown(), count == 3);
        // The three units share one picture name, yet each asks for it, hence three requests; with
        // two or four apps no picture is fetched at all.
        EXPECT_EQ(engine.CountTraced("http", "Top_Train.png"), count == 3 ? 3 : 0);
        server.reset();
        engine.ClearTrace();
    }
}

TEST_F(AdsTest, TheAppleChannelAsksTheChineseServerOnlyInChina) {
    Write("AdConfig.json", Catalogue({2}, {2}, {2}));
    for (const char* country : {"CN", "US"}) {
        SCOPED_TRACE(country);
        AdAddress::Reset();
        // Points one root at the server and empties the others, so a request can succeed only if
        // the channel picks this root.
        Serve(&App::_AdServerChina1);
        App::Instance()->_ExportType = ExportType::ApplePay;
        App::Instance()->_CountryCode = country;
        LoadTitle();
        engine.RunFor(1);
        Settle();
        const bool china = std::string(country) == "CN";
        // Compares with the full address, so the server must still be alive here; it is dropped
        // only after the checks.
        EXPECT_EQ(engine.Traced("http", server->Root() + "ad2/AdConfig.json"), china);
        EXPECT_EQ(Find<AdButton>() != nullptr, china) << "no server for that country: the button goes";
        server.reset();
        engine.ClearTrace();
    }
    App::Instance()->_CountryCode = "US";
    EXPECT_EQ(AdAddress::ServerRoot(ExportType::ApplePay, "US"), App::Instance()->_AdServerInternational2);
    EXPECT_EQ(AdAddress::ServerRoot(ExportType::HuaWeiFree, "US"), App::Instance()->_AdServerChina2);
}

TEST_F(AdsTest, APictureThatNeverArrivesLeavesAPlaceholderThatIgnoresTaps) {
    nlohmann::json catalogue = Catalogue({2}, {2}, {2});
    // Only the tile's picture is missing; the poster and title pictures of the same app still
    // load.
    catalogue["ADItemMessages"][0]["IconAdTexName"] = "Missing";
    AdView* view = OpenPanel(TitleWith(catalogue), 0.5f);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitForRequests("Texture/Missing.png", AdPictureView::MaxFetches));
    // Leaves room for one fetch too many, which the exact count below would catch.
    engine.RunFor(1);
    Settle();
    EXPECT_EQ(engine.CountTraced("http", "Texture/Missing.png 404"), AdPictureView::MaxFetches)
        << "four fetches, no more";
    std::vector<AdItem*> items = All<AdItem>(view);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0]->Loaded());
    EXPECT_TRUE(items[0]->_Empty) << "the placeholder stays";
    // Calls the handler directly, so the refusal must come from the tile itself and not from touch
    // handling.
    items[0]->OnTap();
    engine.Step();
    EXPECT_EQ(Find<NumLockView>(), nullptr);
    eng::UIRoot* root = eng::UIRoot::Find();
    EXPECT_EQ(root->GetObject().GetComponentInChildren<NumLockView>(true), nullptr)
        << "no gate for a placeholder";
}

TEST_F(AdsTest, PictureNamesThatAreNotPlainNamesAreNeverAsked) {
    nlohmann::json catalogue = Catalogue({2, 3}, {2}, {2, 3});
    // One name climbs out of the picture folder and the other adds a query to the address; both
    // must be refused before a request is made.
    catalogue["ADItemMessages"][0]["IconAdTexName"] = "../../AdConfig";
    catalogue["ADItemMessages"][1]["IconAdTexName"] = "Icon_Train?x=1";
    AdView* view = OpenPanel(TitleWith(catalogue));
    ASSERT_NE(view, nullptr);
    // The picture suffix keeps this from matching the catalogue's own AdConfig.json request.
    EXPECT_FALSE(engine.Traced("http", "AdConfig.png"));
    EXPECT_FALSE(engine.Traced("http", "Icon_Train?x"));
    EXPECT_TRUE(engine.Traced("log", "is not only letters, digits, _ and -: skipped"));
    for (AdItem* item : All<AdItem>(view))
        EXPECT_FALSE(item->Loaded());
}

TEST_F(AdsTest, AStorePageOpensOnlyBehindTheGateAndOnlyWhenItIsSafe) {
    nlohmann::json catalogue = Catalogue({2, 3}, {2}, {2, 3});
    // Entries and tiles both list 2 and then 3, so entry 1 belongs to items[1].
    catalogue["ADItemMessages"][1]["GoogleAdd"] = "file:///etc/passwd";
    AdView* view = OpenPanel(TitleWith(catalogue));
    std::vector<AdItem*> items = All<AdItem>(view);
    ASSERT_EQ(items.size(), 2u);
    eng::Object& root = eng::UIRoot::Find()->GetObject();
    // The refused tile is tapped first: after a good tap a gate would already be there and the
    // check could not tell whose it was.
    items[1]->OnTap();
    engine.Step();
    EXPECT_EQ(root.GetComponentInChildren<NumLockView>(true), nullptr)
        << "a file address is not a store page";
    items[0]->OnTap();
    engine.Step();
    NumLockView* gate = root.GetComponentInChildren<NumLockView>(true);
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(opened.empty()) << "nothing opens before the gate is passed";
    Solve(gate);
    // Comparing the whole list also proves that the store page opened just once.
    EXPECT_EQ(opened, std::vector<std::string>{items[0]->Message().GoogleAdd});
}

TEST_F(AdsTest, TwoPostersNeverMoveByTimeOrByDrag) {
    AdView* view = OpenPanel(TitleWith(Catalogue({2, 3}, {2, 3}, {2})));
    std::vector<AdPoster*> posters = All<AdPoster>(view);
    ASSERT_EQ(posters.size(), 2u);
    PosterMove* carousel = posters[0]->GetObject().Parent()->GetComponent<PosterMove>();
    ASSERT_NE(carousel, nullptr);
    const float x0 = posters[0]->GetObject().GetTransform().LocalPosition().x;
    const float x1 = posters[1]->GetObject().GetTransform().LocalPosition().x;
    // The second poster lies one step to the left of the first, hence the minus sign.
    EXPECT_FLOAT_EQ(x1 - x0, -float(carousel->MoveDis)) << "laid out at the carousel's step";
    engine.RunFor(6); // past the automatic step's 5 s
    // A drag of 30 is longer than the 25 that moves five posters in the next test, so it is the
    // number of posters that stops it; both directions are tried.
    posters[0]->OnDrag({30, 0});
    engine.RunFor(2);
    posters[0]->OnDrag({-30, 0});
    engine.RunFor(2);
    EXPECT_FALSE(carousel->isMove) << "not frozen: idle";
    EXPECT_FLOAT_EQ(posters[0]->GetObject().GetTransform().LocalPosition().x, x0);
    EXPECT_FLOAT_EQ(posters[1]->GetObject().GetTransform().LocalPosition().x, x1);
}

TEST_F(AdsTest, ASmallDragDoesNothingAndABigOneStepsTheCarousel) {
    AdView* view = OpenPanel(TitleWith(Catalogue({2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}, {2})));
    std::vector<AdPoster*> posters = All<AdPoster>(view);
    ASSERT_EQ(posters.size(), 5u);
    PosterMove* carousel = posters[0]->GetObject().Parent()->GetComponent<PosterMove>();
    ASSERT_NE(carousel, nullptr);
    auto xs = [&] {
        std::vector<float> v;
        for (AdPoster* p : posters)
            v.push_back(p->GetObject().GetTransform().LocalPosition().x);
        return v;
    };
    const std::vector<float> before = xs();
    posters[0]->OnDrag({-15, 0});
    // Longer than a whole step takes, so a move started by mistake would have shown in the
    // positions.
    engine.RunFor(carousel->MoveTime + 0.3f);
    EXPECT_EQ(xs(), before);
    EXPECT_GT(carousel->Timer(), carousel->MoveTime) << "a small drag leaves the count running";

    posters[0]->OnDrag({-25, 0});
    EXPECT_TRUE(carousel->isMove);
    // Starting a step sets the count back to 0, which is how the check above can tell that the
    // small drag started none.
    EXPECT_FLOAT_EQ(carousel->Timer(), 0);
    engine.RunFor(carousel->MoveTime + 0.3f);
    EXPECT_FALSE(carousel->isMove);
    const std::vector<float> after = xs();
    const float step = float(carousel->MoveDis);
    const float lowest = *std::min_element(before.begin(), before.end());
    const float highest = *std::max_element(before.begin(), before.end());
    // The posters trade places within the same five slots: numbered 0 to 4 from the left, the one
    // in slot 0 goes to 4 and those in 1 to 4 move to 0 to 3.
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == lowest)
            EXPECT_NEAR(after[i], highest, 0.01f) << "the leftmost comes round to the right";
        else
            EXPECT_NEAR(after[i], before[i] - step, 0.01f) << i;
    }
}

TEST_F(AdsTest, AFailedFetchAfterAGoodOneLeavesNoCatalogue) {
    AdButton* button = TitleWith(Catalogue({2, 3}, {2, 3}, {2, 3}));
    ASSERT_NE(button, nullptr);
    // Makes sure a catalogue is held first; otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(AdView::Message.has_value());
    std::filesystem::remove(std::filesystem::path(folder) / "AdConfig.json");
    // The first, successful request is still in the trace and would end the wait below before the
    // second fetch is done.
    engine.ClearTrace();
    button->RestartCatalogue();
    ASSERT_TRUE(WaitForRequests("AdConfig.json"));
    engine.Step(2);
    EXPECT_TRUE(engine.Traced("http", "AdConfig.json"));
    EXPECT_FALSE(AdView::Message.has_value()) << "the old catalogue is not used in its place";
    EXPECT_EQ(button->Featured(), 0);
}

} // namespace
