/*
 * Plays a timed row of sounds, lets the logo drop, and then asks for the next scene. Start
 * launches Sequence as a routine, which walks the Beats table and suspends after each sound, so
 * the table alone sets the rhythm.
 */
#include "game/frontend/SplashScreen.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"

namespace {
struct Beat {
    const char* sound;
    float wait;
};
// Each wait follows its own sound. The waits add up to 0.7 + 0.6 + 0.5 + 1.5 + 0.3 = 3.6 s, so
// with the 0.5 s drop the scene change is requested after about 4.1 s.
constexpr Beat Beats[] = {{"plomvy_idea", 0.7f},
                          {"plomvy_aha", 0.6f},
                          {"plomvy_water", 0.5f},
                          {"plomvy_new_brand", 1.5f},
                          {"plomvy_end", 0.3f}};
constexpr float DropSeconds = 0.5f;
constexpr float DropDistance = 15;
} // namespace

void SplashScreen::Preloads(std::vector<std::string>& names) {
    for (const Beat& beat : Beats)
        names.push_back(beat.sound);
}

void SplashScreen::Describe(eng::Fields<SplashScreen>& f) {
    f.Add("_Plomvy", &SplashScreen::_Plomvy);
}

void SplashScreen::Start() {
    StartRoutine(Sequence());
}

eng::Routine SplashScreen::Sequence() {
    for (const Beat& beat : Beats) {
        if (MgrAudio* audio = App::Audio()) audio->PlayKeyed(beat.sound, false, 1, 1);
        co_await eng::WaitSeconds(beat.wait);
    }
    if (eng::Object* logo = _Plomvy.Get()) {
        // The logo's world position taken as the new local one, as the studio's sequence has it.
        eng::Vector3 p = logo->GetTransform().Position();
        eng::TweenPosition::Begin(*logo, DropSeconds, {p.x, p.y - DropDistance, p.z});
    }
    // The wait equals the tween's length, so the drop can play out before the scene change is
    // requested.
    co_await eng::WaitSeconds(DropSeconds);
    if (MgrLevel* level = App::Level()) level->LoadScene("logo", 0.1f, LoadMode::StreamAsync);
}
