#pragma once
// A poster of the ad panel's carousel: one app's big picture, leading to its store page; a drag
// across it steps the carousel.
#include "engine/core/Ref.h"
#include "game/ads/AdItemMessage.h"
#include "game/ads/AdPictureView.h"

class PosterMove;

class AdPoster : public AdPictureView {
public:
    using Base = AdPictureView;
    static constexpr const char* TypeName = "AdPoster";
    static constexpr eng::Vector2 PictureSize{556, 268};
    /// A drag moves the carousel once it went further than this in one event (screen pixels).
    static constexpr float DragStep = 20;

    /// Shows `entry`'s poster once fetched.
    eng::Routine Setup(AdItemMessage entry);
    /// A drag of `delta` over the poster: beyond DragStep to the right the carousel moves right.
    void OnDrag(eng::Vector2 delta);
    const AdItemMessage& Message() const { return m_Message; }

    void Start() override;

protected:
    std::string StoreAddress(ExportType channel) const override { return m_Message.StoreAddress(channel); }
    bool HasEntry() const override { return m_HasEntry; }

private:
    AdItemMessage m_Message;
    bool m_HasEntry = false;
    eng::Ref<PosterMove> m_Carousel;
};
