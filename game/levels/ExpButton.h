#pragma once
// A level card of the level select. A click (while the select still accepts one) brings the card
// to the front, bounces it, and starts its level a second later. A swipe that began on the card and
// moved the page is not a click.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UIEventHandler.h"

#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class ExpButton : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ExpButton";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<ExpButton>& f);

    /// How far the chosen card comes forward in the drawing order.
    static constexpr int FrontOrder = 50;

    /// The level scene to load.
    std::string _ExpName;

    /// Gathers the card's sprites.
    void Start() override;
    /// A touch on the card clicks it only if it stays within the click distance (see PageDrag).
    void OnPress(bool pressed) override;
    /// The widget toolkit's click on the card.
    void OnClick() override;

private:
    std::vector<eng::SpriteRenderer*> m_Sprites;
};
