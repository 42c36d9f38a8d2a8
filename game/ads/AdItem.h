#pragma once
// A tile of the ad panel's grid: one app's picture and caption, leading to its store page.
#include "engine/core/Ref.h"
#include "game/ads/AdItemMessage.h"
#include "game/ads/AdPictureView.h"

namespace eng {
class UILabel;
}

class AdItem : public AdPictureView {
public:
    using Base = AdPictureView;
    static constexpr const char* TypeName = "AdItem";
    static void Describe(eng::Fields<AdItem>& f);
    static constexpr eng::Vector2 PictureSize{100, 100};

    /// The app's caption.
    eng::Ref<eng::UILabel> _IconName;

    /// Shows `entry`: the caption in the device's language at once, the picture once fetched.
    eng::Routine Setup(AdItemMessage entry);
    const AdItemMessage& Message() const { return m_Message; }

protected:
    std::string StoreAddress(ExportType channel) const override { return m_Message.StoreAddress(channel); }
    bool HasEntry() const override { return m_HasEntry; }

private:
    AdItemMessage m_Message;
    bool m_HasEntry = false;
};
