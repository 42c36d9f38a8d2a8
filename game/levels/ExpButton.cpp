/*
 * Starts a level when its card is tapped. Start gathers the card's sprites, OnPress sets how the
 * touch is judged, and OnClick raises the sprites, plays the feedback, requests the scene and
 * switches the colliders off. The _isCanOnClick flag of the current select decides whether a click
 * counts.
 */
#include "game/levels/ExpButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/levels/MS_SE.h"

void ExpButton::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"touch_blinking"});
}

void ExpButton::Describe(eng::Fields<ExpButton>& f) {
    f.Add("_ExpName", &ExpButton::_ExpName);
}

void ExpButton::Start() {
    m_Sprites.clear();
    GetObject().GetComponentsInChildren(m_Sprites, true);
}

void ExpButton::OnPress(bool pressed) {
    // The card moves with the page under the finger, so a swipe ends over the card it began on:
    // only the distance travelled tells a tap from a swipe.
    if (eng::UITouch* touch = eng::UICamera::CurrentTouch(); pressed && touch)
        touch->clickNotification = eng::ClickNotification::BasedOnDelta;
}

void ExpButton::OnClick() {
    MS_SE* select = MS_SE::Current();
    if (!select || !select->_isCanOnClick) return;
    // Adding the same amount to each sprite keeps their order within the card: 3 and 5 become 53
    // and 55.
    for (eng::SpriteRenderer* sprite : m_Sprites)
        sprite->_SortingOrder += FrontOrder;
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("touch_blinking", false, 1, 1);
    if (MgrTool* tool = App::Tool()) tool->PopScale(GetObject().Parent(), 0);
    if (MgrLevel* level = App::Level()) level->LoadScene(_ExpName, 1, LoadMode::LoadingCacheStreamFadeAsync);
    for (eng::Collider2D* collider : eng::Physics2D::CollidersInChildren(GetObject(), true))
        collider->SetEnabled(false);
    // The flag belongs to the select, so clearing it also turns away clicks on other cards while
    // this level is pending.
    select->_isCanOnClick = false;
}
