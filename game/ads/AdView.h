#pragma once
// The ad panel opened by the ad button: a carousel of posters and a grid of app tiles from the
// catalogue the button fetched. The catalogue and the random choice made from it are kept here,
// process-wide, until the next fetch.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/ads/AdMessage.h"

#include <optional>
#include <string>
#include <vector>

class AdButton;
class PosterMove;

namespace eng {
class Object;
}

class AdView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AdView";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<AdView>& f);
    /// The panel's template, from the root of the resources.
    static constexpr const char* TemplatePath = "Ad/AdView";
    /// Tiles in a row of the grid.
    static constexpr int TilesPerRow = 6;
    /// Random mode features an app only when more posters than this are asked for.
    static constexpr int MinRandomPosters = 3;

    // ---- The last catalogue read and the choice made from it (random mode) ----
    static std::optional<AdMessage> Message;
    static int _MaxNum, _PosterMaxNum;
    static std::vector<int> RandomList, RandomPosterList;
    /// Makes the choice from `message` for `channel`, leaving out `ownId`; returns the featured
    /// app's id (0 for none). Fixed mode: the first poster that is not ours; random mode: the first
    /// of the random posters, none unless "PosterNum" is above MinRandomPosters.
    static int Choose(const AdMessage& message, ExportType channel, int ownId);
    /// Forgets the catalogue and the choice (a failed fetch, a new engine).
    static void Forget();

    eng::Asset<eng::Template> _AdItem, _AdPoster;
    eng::Ref<eng::Object> _Close, _MoveView, _PosterMove, _Down;
    eng::Ref<AdButton> _AdButton;
    /// Where the first tile goes and the grid's cell size, layout units.
    eng::Vector3 _ItemOrigin{-400, 40, 0};
    eng::Vector2 _ItemCell{160, 150};

    /// The posters and tiles this panel shows, in order (after the checks).
    const std::vector<int>& PosterIds() const { return m_PosterIds; }
    const std::vector<int>& TileIds() const { return m_TileIds; }
    /// Close press: refreshes the button with a new fetch and removes the panel.
    void OnClose(bool pressed);

    void Start() override;

private:
    void PreparePosters(std::vector<int> posters);
    eng::Routine LayoutPosters();
    eng::Routine LayoutItems();
    void PlaceDown(float y);
    std::vector<int> m_PosterIds, m_TileIds;
    eng::Ref<PosterMove> m_Carousel;
};
