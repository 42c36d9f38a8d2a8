#pragma once
// Keeps the level's car in view: the main camera follows its target after the frame's updates,
// clamped to the level's extent. The bounds are drawn for the 4:3 layout of the levels; on a wider
// screen the camera centre moves less far so the level's edges stay where they were drawn.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class CameraFollow : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CameraFollow";
    static void Describe(eng::Fields<CameraFollow>& f);

    /// The design resolution whose aspect the bounds are drawn for.
    eng::Vector2 _DefaultResolution{1024, 768};
    /// Follow factors: the camera closes in on the target as game time reaches 1 / factor seconds.
    float _XSmooth = 1;
    float _YSmooth = 1;
    /// Largest and smallest camera centre; both (0, 0) means no bounds.
    eng::Vector2 _MaxXAndY;
    eng::Vector2 _MinXAndY;
    /// What to follow (the level sets the car's root).
    eng::Ref<eng::Object> _Target;
    /// Added to the followed position, world units.
    float _XOffset = 0;
    float _YOffset = 0;

    void SetTarget(eng::Object* target) { _Target = target; }
    bool UsesBounds() const { return m_UseBounds; }

    /// Decides on the bounds and widens or narrows them for the screen's aspect.
    void Awake() override;
    /// After the updates, so it sees the car where the frame left it.
    void LateUpdate() override;

private:
    bool m_UseBounds = false;
};
