/*
 * Builds the level select's cards as scene objects and puts them into an already parsed scene
 * document. PutCards finds the "Grid", LevelCards sorts and numbers, and Card makes one entry.
 */
#include "LevelSelect.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace levelconv {

using ojson = nlohmann::ordered_json;

namespace {

/// "exp10" -> ("exp", 10); a name without trailing digits has number -1 and sorts first of its text.
std::pair<std::string, long> SplitNumber(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    const std::string tail = name.substr(digits);
    // Numbers of more than nine digits also count as -1, because stol could overflow where long
    // has 32 bits.
    return {name.substr(0, digits), tail.empty() || tail.size() > 9 ? -1 : std::stol(tail)};
}

// `index` counts from 0 and follows the sorted order, so "Level 1" is the first card shown,
// whatever number the level's own name has.
ojson Card(const LevelCard& card, size_t index) {
    ojson components = ojson::array();
    components.push_back({{"type", "SpriteRenderer"}, {"_Sprite", card.picture}, {"_SortingOrder", 10}});
    components.push_back({{"type", "BoxCollider2D"}, {"_Size", {3.4, 2.6}}});
    components.push_back({{"type", "ExpButton"}, {"_ExpName", card.level}});
    ojson face = {{"name", "Card"}, {"scale", {2.0, 2.0, 1}}, {"components", std::move(components)}};
    return {{"name", "Level " + std::to_string(index + 1)}, {"children", ojson::array({std::move(face)})}};
}

} // namespace

bool LevelOrderLess(const std::string& a, const std::string& b) {
    // The full name breaks ties: "exp07" and "exp7" both split to ("exp", 7), and "exp07" then
    // comes first.
    return std::tuple(SplitNumber(a), a) < std::tuple(SplitNumber(b), b);
}

ojson LevelCards(std::vector<LevelCard> cards) {
    std::sort(cards.begin(), cards.end(),
              [](const LevelCard& a, const LevelCard& b) { return LevelOrderLess(a.level, b.level); });
    ojson out = ojson::array();
    for (size_t i = 0; i < cards.size(); ++i)
        out.push_back(Card(cards[i], i));
    return out;
}

bool PutCards(ojson& selectScene, const std::vector<LevelCard>& cards, std::string& problem) {
    // contains() is asked before operator[], which would add a null "objects" to the document.
    if (selectScene.is_object() && selectScene.contains("objects") && selectScene["objects"].is_array())
        for (ojson& o : selectScene["objects"])
            if (o.is_object() && o.value("name", "") == "Grid") {
                // Replaces the whole list, so running it again does not pile up cards. Only the
                // first "Grid" among the top objects is changed.
                o["children"] = LevelCards(cards);
                return true;
            }
    problem = std::string(LevelSelectScene) + ".json: no \"Grid\" object to put the level cards in";
    return false;
}

} // namespace levelconv
