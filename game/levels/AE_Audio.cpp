/*
 * Forwards animation events to the audio manager, some of them only while the object can be seen.
 * Messages publishes the methods under text names, Start finds the renderer, and Visible consults
 * it for the guarded calls. Without an audio manager, the calls do nothing.
 */
#include "game/levels/AE_Audio.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"

#include <sstream>
#include <vector>

// Animations refer to these strings, so renaming a method must leave its string unchanged.
void AE_Audio::Messages(eng::MessageTable<AE_Audio>& m) {
    m.Add("PlayKeyed", &AE_Audio::PlayKeyed)
        .Add("PlayLoop", &AE_Audio::PlayLoop)
        .Add("PlayOneShot", &AE_Audio::PlayOneShot)
        .Add("PlayKeyedIfVisible", &AE_Audio::PlayKeyedIfVisible)
        .Add("PlayOneShotIfVisible", &AE_Audio::PlayOneShotIfVisible)
        .Add("StopKeyed", &AE_Audio::StopKeyed)
        .Add("AE_PlayRandomAudio", &AE_Audio::AE_PlayRandomAudio);
}

void AE_Audio::Start() {
    m_Started = true;
    // A sprite renderer is preferred; any other renderer serves when there is none.
    m_Renderer = GetObject().GetComponent<eng::SpriteRenderer>();
    if (!m_Renderer) m_Renderer = GetObject().GetComponent<eng::Renderer>();
}

bool AE_Audio::Visible() {
    // An event can fire in the frame the component was added, before its Start.
    if (!m_Started) Start();
    // An object without a renderer counts as not visible, so its guarded sounds stay silent.
    return m_Renderer && m_Renderer->IsVisible();
}

void AE_Audio::PlayKeyed(const std::string& name) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed(name, false, 1, 1);
}

void AE_Audio::PlayLoop(const std::string& name) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed(name, true, 1, 1);
}

void AE_Audio::PlayOneShot(const std::string& name) {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot(name, 1, 1);
}

void AE_Audio::PlayKeyedIfVisible(const std::string& name) {
    if (Visible()) PlayKeyed(name);
}

void AE_Audio::PlayOneShotIfVisible(const std::string& name) {
    if (Visible()) PlayOneShot(name);
}

void AE_Audio::StopKeyed(const std::string& name) {
    if (MgrAudio* audio = App::Audio()) audio->StopKeyed(name);
}

void AE_Audio::AE_PlayRandomAudio(const std::string& audioNames) {
    if (!Visible()) return;
    std::vector<std::string> names;
    std::istringstream in(audioNames);
    // Empty parts from doubled spaces are dropped. A repeated name keeps each entry: in "a b b", b
    // is picked two times in three.
    for (std::string part; std::getline(in, part, ' ');)
        if (!part.empty()) names.push_back(part);
    if (names.empty()) return;
    // Three names give Range(0, 3); the upper end must stay exclusive, as index 3 is past the
    // list.
    PlayOneShot(names[size_t(eng::Random::Range(0, int(names.size())))]);
}
