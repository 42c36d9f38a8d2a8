/*
 * Chooses which apps the ad panel features and lays them out as a row of posters and a grid of
 * tiles. Choose leaves its random picks in the static lists; Start reads the static Message and,
 * in random mode, those lists, so both must be in place before a panel starts. Start filters the
 * ids into the panel's own lists, and two routines build the copies one at a time, with a short
 * wait after each.
 */
#include "game/ads/AdView.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "game/ads/AdButton.h"
#include "game/ads/AdItem.h"
#include "game/ads/AdPoster.h"
#include "game/ads/PosterMove.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Detection.h"

#include <algorithm>

std::optional<AdMessage> AdView::Message;
int AdView::_MaxNum = 0;
int AdView::_PosterMaxNum = 0;
std::vector<int> AdView::RandomList;
std::vector<int> AdView::RandomPosterList;

namespace {
ExportType Channel() {
    App* app = App::Instance();
    return app ? app->_ExportType : ExportType::GoogleFree;
}

int OwnId() {
    App* app = App::Instance();
    return app ? app->_AppID : 0;
}

void Remove(std::vector<int>& ids, int id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Trims to `count` ids by dropping random ones, then brings a random id to the front `count` times.
std::vector<int> PickRandomly(std::vector<int> ids, int count) {
    count = std::max(count, 0);
    while (int(ids.size()) > count)
        ids.erase(ids.begin() + eng::Random::Range(0, int(ids.size())));
    for (int i = 0; i < count && !ids.empty(); ++i) {
        const int at = eng::Random::Range(0, int(ids.size()));
        // Moves the id at this index to the front and shifts the ones before it back: {1, 2, 3}
        // with at = 2 becomes {3, 1, 2}.
        std::rotate(ids.begin(), ids.begin() + at, ids.begin() + at + 1);
    }
    return ids;
}
} // namespace

void AdView::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"button_press"});
}

void AdView::Describe(eng::Fields<AdView>& f) {
    f.Add("_AdItem", &AdView::_AdItem)
        .Add("_AdPoster", &AdView::_AdPoster)
        .Add("_Close", &AdView::_Close)
        .Add("_MoveView", &AdView::_MoveView)
        .Add("_PosterMove", &AdView::_PosterMove)
        .Add("_Down", &AdView::_Down)
        .Add("_AdButton", &AdView::_AdButton)
        .Add("_ItemOrigin", &AdView::_ItemOrigin)
        .Add("_ItemCell", &AdView::_ItemCell);
}

int AdView::Choose(const AdMessage& message, ExportType channel, int ownId) {
    RandomList.clear();
    RandomPosterList.clear();
    // Fixed mode leaves both random lists empty; Start takes the catalogue's own lists instead.
    if (message.Type == 0) {
        for (int id : message.PosterList)
            if (id != ownId) return id;
        return 0;
    }
    _PosterMaxNum = message.PosterNum;
    std::vector<int> posters;
    for (const AdItemMessage& item : message.ADItemMessages)
        if (item.RandomAdPoster && item.AppID != ownId) posters.push_back(item.AppID);
    // A PosterNum of 3 stops here and 4 goes on. Stopping leaves RandomList empty as well, since
    // it is filled further down.
    if (_PosterMaxNum <= MinRandomPosters) return 0;
    RandomPosterList = PickRandomly(std::move(posters), _PosterMaxNum);

    _MaxNum = message.TileCount(channel);
    std::vector<int> tiles;
    for (const AdItemMessage& item : message.ADItemMessages)
        if (item.RandomAd && !item.StoreAddress(channel).empty()) tiles.push_back(item.AppID);
    Remove(tiles, ownId);
    App::Log("random tiles " + std::to_string(tiles.size()));
    RandomList = PickRandomly(std::move(tiles), _MaxNum);
    return RandomPosterList.empty() ? 0 : RandomPosterList.front();
}

void AdView::Forget() {
    Message.reset();
    _MaxNum = _PosterMaxNum = 0;
    RandomList.clear();
    RandomPosterList.clear();
}

void AdView::Start() {
    if (_PosterMove) m_Carousel = _PosterMove->GetComponent<PosterMove>();
    Detection::PlaceForWideScreen(_Close.Get(), DetectionKind::AdClose);
    if (Message) {
        const bool fixed = Message->Type == 0;
        const ExportType channel = Channel();
        PreparePosters(fixed ? Message->PosterList : RandomPosterList);
        m_TileIds.clear();
        // Ids without an entry are dropped now, because LayoutItems stops at the first id it
        // cannot find instead of skipping it.
        for (int id : fixed ? Message->TileList(channel) : RandomList)
            if (id != OwnId() && Message->Find(id)) m_TileIds.push_back(id);
        StartRoutine(LayoutPosters());
        StartRoutine(LayoutItems());
    }
    if (_Close)
        eng::UIEventListener::Get(*_Close).Press.Add(
            *this, [this](eng::Object&, bool pressed) { OnClose(pressed); });
    // A first place for _Down, which stays if there are no tiles. LayoutItems waits after each
    // tile, so its own placement comes later and replaces this one.
    PlaceDown(1 - eng::UIRoot::LayoutHeight());
}

// Works on a copy, so removing ids leaves the catalogue and the random choice as they were.
void AdView::PreparePosters(std::vector<int> posters) {
    App::Log("poster" + std::to_string(posters.size()));
    Remove(posters, OwnId());
    if (Message && int(posters.size()) > Message->PosterNum && !posters.empty()) posters.pop_back();
    // Apps the catalogue lists without an entry are skipped, as the tiles skip them.
    m_PosterIds.clear();
    for (int id : posters)
        if (Message && Message->Find(id)) m_PosterIds.push_back(id);
}

eng::Routine AdView::LayoutPosters() {
    if (!_AdPoster || !_PosterMove || !Message) co_return;
    // One spacing for laying out and for stepping, so the posters stay centred.
    const float spacing = m_Carousel ? float(m_Carousel->MoveDis) : 532.0f;
    int n = -1;
    for (int id : m_PosterIds) {
        // The catalogue is shared and may be dropped or replaced during the wait, so the entry is
        // looked up afresh each time and handed to Setup by value.
        const AdItemMessage* entry = Message ? Message->Find(id) : nullptr;
        if (!entry || !_PosterMove) co_return;
        ++n;
        eng::Object* copy = eng::UIRoot::AddChild(_PosterMove.Get(), _AdPoster.Get());
        if (!copy) co_return;
        if (AdPoster* poster = copy->GetComponent<AdPoster>()) poster->StartRoutine(poster->Setup(*entry));
        if (m_Carousel) m_Carousel->_PosterLists.push_back(copy);
        // Posters spread out from the centre: n = 0, 1, 2, 3, 4 gives slots 0, -1, 1, -2, 2, so at
        // a spacing of 532 the third one sits at x = 532.
        const int slot = n % 2 == 1 ? -((n + 1) / 2) : (n + 1) / 2;
        copy->GetTransform().SetLocalPosition({spacing * float(slot), -145, 0});
        co_await eng::WaitSeconds(0.1f);
    }
}

eng::Routine AdView::LayoutItems() {
    if (!_AdItem || !_MoveView || !Message) co_return;
    int k = 0, row = 0;
    for (int id : m_TileIds) {
        const AdItemMessage* entry = Message ? Message->Find(id) : nullptr;
        if (!entry || !_MoveView) co_return;
        // With six tiles per row, k = 7 is column 1 of row 1; the default origin and cell put it
        // at (-240, -110).
        const int column = k % TilesPerRow;
        row = k / TilesPerRow;
        eng::Object* copy = eng::UIRoot::AddChild(_MoveView.Get(), _AdItem.Get());
        if (!copy) co_return;
        if (AdItem* item = copy->GetComponent<AdItem>()) item->StartRoutine(item->Setup(*entry));
        copy->GetTransform().SetLocalPosition(
            _ItemOrigin + eng::Vector3{float(column) * _ItemCell.x, -float(row) * _ItemCell.y, 0});
        ++k;
        co_await eng::WaitSeconds(0.06f);
    }
    if (k == 0) co_return;
    // One row below the last, less 10 units. Eight tiles with the default sizes give 40 - 2 * 150
    // - 10 = -270: a layout at least 270 high puts _Down at 1 - height, a shorter one at -269 so
    // that it follows the grid.
    const float y = _ItemOrigin.y - float(row + 1) * _ItemCell.y - 10;
    const float height = eng::UIRoot::LayoutHeight();
    PlaceDown(height >= -y ? 1 - height : y + 1);
}

void AdView::PlaceDown(float y) {
    if (_Down) _Down->GetTransform().SetLocalPosition({0, y, 0});
}

void AdView::OnClose(bool pressed) {
    if (!pressed) return;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    if (AdButton* button = _AdButton.Get()) button->RestartCatalogue();
    // Cleared so that another press before the panel is gone cannot restart the fetch again.
    _AdButton = nullptr;
    eng::Destroy(&GetObject());
    eng::Resources::UnloadUnused();
}
