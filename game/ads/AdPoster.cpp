/*
 * Loads one app's big picture and turns sideways drags into single steps of the carousel found on
 * the parent object.
 */
#include "game/ads/AdPoster.h"

#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "game/ads/AdAddress.h"
#include "game/ads/PosterMove.h"

eng::Routine AdPoster::Setup(AdItemMessage entry) {
    m_Message = std::move(entry);
    m_HasEntry = true;
    // Posters are PNG like every other picture of the game.
    co_await LoadPicture(AdAddress::AdUrlRoot(), m_Message.BigAdTexName, ".png", PictureSize);
}

void AdPoster::Start() {
    if (eng::Object* parent = GetObject().Parent()) m_Carousel = parent->GetComponent<PosterMove>();
    eng::UIEventListener::Get(GetObject()).Drag.Add(*this, [this](eng::Object&, eng::Vector2 d) {
        OnDrag(d);
    });
}

void AdPoster::OnDrag(eng::Vector2 delta) {
    if (!m_Carousel || m_Carousel->isMove) return;
    // The limit itself does not count: a delta of 20 does nothing, 21 calls Move(-1) and -21 calls
    // Move(+1).
    if (delta.x > DragStep)
        m_Carousel->Move(-1);
    else if (delta.x < -DragStep)
        m_Carousel->Move(+1);
}
