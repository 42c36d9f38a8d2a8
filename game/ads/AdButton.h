#pragma once
// The ad button of the front screens: fetches the catalogue, features one of the maker's other
// apps with its title artwork on a button that slides in, and opens the ad panel when tapped.
// With no ad server set for this build it removes itself and asks nothing.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class HttpRequest;
class Object;
class TweenPosition;
} // namespace eng

class AdButton : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AdButton";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<AdButton>& f);

    /// The button, with the texture widget that shows the featured app's artwork.
    eng::Ref<eng::Object> _Button;
    /// The button's group, moved out on wide screens.
    eng::Ref<eng::Object> _Ad;
    /// Slides the button in (forward) and out (backward).
    eng::Ref<eng::TweenPosition> _Tween;

    /// Stops a fetch still running and fetches the catalogue anew (also when the panel closes).
    void RestartCatalogue();
    /// The app whose artwork the button shows; 0 for none.
    int Featured() const { return m_Featured; }
    /// The artwork arrived and the button slid in.
    bool Shown() const { return m_Shown; }
    /// Tap: opens the ad panel (and slides the button out), listening again 0.3 s later; ignored
    /// while the screen is being left.
    void OnClick();

    void Start() override;

private:
    eng::Routine LoadCatalogue();
    eng::Routine LoadArtwork(std::string name);
    eng::Routine Rearm();
    void Listen();
    void Unlisten();
    std::shared_ptr<eng::HttpRequest> m_Request;
    eng::RoutineId m_Loading;
    int m_Featured = 0;
    bool m_Shown = false;
};
