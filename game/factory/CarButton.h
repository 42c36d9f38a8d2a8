#pragma once
// A body on the body selection screen: its tap starts a new car of that body in the factory. One tap
// only: the button's collider goes off once the change was accepted.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

class CarButton : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CarButton";
    static void Describe(eng::Fields<CarButton>& f);

    /// Seconds from the tap to the change into the factory.
    static constexpr float LoadDelay = 1.0f;

    /// Body ID of the new car.
    int _ID = 0;
    /// Sound played on the tap.
    std::string _AudioName;

    /// The widget toolkit's click on the button.
    void OnClick() override;
};
