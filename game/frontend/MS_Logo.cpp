/*
 * Plays a timed row of sounds over the logo and then leaves for "title". Start schedules
 * everything up front, and m_Leaving guards both ways out: it begins true, which refuses taps,
 * turns false at AcceptAfter and true again in Leave.
 */
#include "game/frontend/MS_Logo.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"

namespace {
struct Cue {
    float at;
    const char* sound;
};
// Preloads and Start both walk this table, so a cue added here is decoded as well as played. Times
// are seconds from Start.
constexpr Cue Cues[] = {{1.9f, "spary_logo"}, {2.6f, "car_jump"}, {3.6f, "old_car"}, {4.0f, "truck_off"}};

void Play(const char* sound) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed(sound, false, 1, 1);
}
} // namespace

void MS_Logo::Preloads(std::vector<std::string>& names) {
    names.push_back("truck_select");
    for (const Cue& cue : Cues)
        names.push_back(cue.sound);
}

void MS_Logo::Start() {
    MgrTool* tool = App::Tool();
    if (!tool) return;
    eng::Ref<MS_Logo> self(this);
    tool->DelayCall(AcceptAfter, [self] {
        if (!self) return;
        self->m_Leaving = false;
        Play("truck_select");
    });
    // Captures just the sound's name, so the cue does not need this object.
    for (const Cue& cue : Cues)
        tool->DelayCall(cue.at, [sound = cue.sound] { Play(sound); });
    tool->DelayCall(MoveOnAfter, [self] {
        if (self && !self->m_Leaving) self->Leave();
    });
}

void MS_Logo::OnClick() {
    if (m_Leaving) return;
    Leave();
    if (auto* collider = GetObject().GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

void MS_Logo::Leave() {
    m_Leaving = true;
    if (MgrLevel* level = App::Level()) level->LoadScene("title", 0, LoadMode::StreamAsync);
}
