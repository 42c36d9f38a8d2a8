#pragma once
// Fits the ad panel's scrolling area to the screen: as tall as the screen below a title band,
// whatever the screen's shape.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class FixAdView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "FixAdView";
    static void Describe(eng::Fields<FixAdView>& f);
    /// Width of the area, layout units (wider than any screen).
    static constexpr float AreaWidth = 2000;

    /// Height kept free above the area, layout units.
    float m_TitleHeight = 60;

    void Awake() override;
};
