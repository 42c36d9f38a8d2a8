#pragma once
// The level select "selectexp" shows one card per level whose map names a card picture, in level
// order. The converter writes those cards into the committed scene's "Grid" and leaves the rest of
// the screen (backdrop, page dots) as it is.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace levelconv {

inline constexpr const char* LevelSelectScene = "selectexp";

struct LevelCard {
    std::string level;   ///< The level's scene name, e.g. "exp2".
    std::string picture; ///< The card's sprite, e.g. "Textures/UI/Garage#Card1".
};

/// Whether level `a` comes before `b` on the select: by the name's text, then by its number, so that
/// "exp9" comes before "exp10".
bool LevelOrderLess(const std::string& a, const std::string& b);

/// The "Grid" children for these cards, put in level order: "Level 1", "Level 2", ...
nlohmann::ordered_json LevelCards(std::vector<LevelCard> cards);

/// `selectScene` (the level select's scene document) with its "Grid" children replaced by the cards.
/// Returns false with `problem` set when the document has no "Grid" object.
bool PutCards(nlohmann::ordered_json& selectScene, const std::vector<LevelCard>& cards, std::string& problem);

} // namespace levelconv
