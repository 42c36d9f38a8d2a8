#pragma once
// An icon of the top ad strip: one app's icon, shaking now and then, leading to its store page.
#include "engine/core/Ref.h"
#include "game/ads/AdPictureView.h"
#include "game/ads/AdUnitMessage.h"

namespace eng {
class Animator;
}

class AiAdIcon : public AdPictureView {
public:
    using Base = AdPictureView;
    static constexpr const char* TypeName = "AiAdIcon";
    static constexpr eng::Vector2 PictureSize{82, 82};

    /// Shows `unit`'s icon once fetched.
    eng::Routine Setup(AdUnitMessage unit);
    /// Plays the shake ("Rotetion") once the icon is in place; nothing before.
    void Shake();
    const AdUnitMessage& Unit() const { return m_Unit; }

    void Start() override;

protected:
    std::string StoreAddress(ExportType channel) const override { return m_Unit.StoreAddress(channel); }
    bool HasEntry() const override { return m_HasEntry; }

private:
    AdUnitMessage m_Unit;
    bool m_HasEntry = false;
    eng::Ref<eng::Animator> m_Animator;
};
