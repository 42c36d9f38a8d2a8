/*
 * Plays one-shot sounds on child objects named after the sound, and keeps those objects for later
 * use. Play takes an idle holder from Reuse or creates one, then works out when the sound ends.
 * Update switches the holder off after that moment, which makes it available again.
 */
#include "game/core/OneShotSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cstring>

namespace {

constexpr const char* SoundPrefix = "Audio:";

// A source still reachable through its Ref may already be marked for destruction, itself or with
// its object, and counts as dead then.
bool Alive(const eng::Ref<eng::AudioSource>& source) {
    eng::AudioSource* s = source.Get();
    return s && !s->IsDestroying() && !s->GetObject().IsDestroying();
}

/// Whether `holder` is named "Audio:" + name.
bool IsSoundOf(const eng::Object& holder, const std::string& name) {
    const std::string& held = holder.Name();
    // The length check turns prefix and suffix into a full match without building a string;
    // without it "Audio:bighorn" would pass for "horn".
    return held.size() == std::strlen(SoundPrefix) + name.size() && held.starts_with(SoundPrefix) &&
           held.ends_with(name);
}

} // namespace

eng::AudioSource* OneShotSounds::Play(eng::Object& parent, const std::string& name,
                                      const std::shared_ptr<eng::AudioClip>& clip, float volume, float pitch,
                                      const char* traceLabel) {
    if (!clip) return nullptr;
    Sound* sound = Reuse(parent, name);
    if (!sound) {
        eng::Object* holder = eng::Object::Create(SoundPrefix + name, &parent);
        auto* source = holder->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false); // switched on again for the next one-shot, it waits for Play
        sound = &m_Sounds.emplace_back(Sound{source});
    }
    eng::AudioSource& source = *sound->source.Get();
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    if (traceLabel) source.SetTraceLabel(traceLabel);
    source.Play();
    // A slowed sound must not be cut off halfway.
    sound->endsAt = eng::Time::TimeSinceStart() + clip->Length() / (pitch > 0 ? pitch : 1.0f);
    // A 2 s clip at pitch 0.5 ends 4 s from now. Until Update clears this flag, Reuse passes the
    // holder over.
    sound->playing = true;
    return &source;
}

OneShotSounds::Sound* OneShotSounds::Reuse(const eng::Object& parent, const std::string& name) {
    // Dead entries go first, because the loop below and Play use the source without checking it.
    std::erase_if(m_Sounds, [](const Sound& s) { return !Alive(s.source); });
    Sound* pick = nullptr;
    for (Sound& s : m_Sounds) {
        if (s.playing || s.source->GetObject().Parent() != &parent) continue;
        if (IsSoundOf(s.source->GetObject(), name)) {
            pick = &s;
            break;
        }
        // The first idle holder under this parent is the fallback; the search goes on for one that
        // already bears the name.
        if (!pick) pick = &s;
    }
    if (!pick) return nullptr;
    eng::Object& holder = pick->source->GetObject();
    if (!IsSoundOf(holder, name)) holder.SetName(SoundPrefix + name);
    // Update left the holder inactive when its last sound ended.
    holder.SetActive(true);
    return pick;
}

void OneShotSounds::Update() {
    const float now = eng::Time::TimeSinceStart();
    for (Sound& s : m_Sounds) {
        if (!s.playing || now < s.endsAt) continue;
        s.playing = false;
        // A dead source is only marked idle here; the next Reuse drops its entry.
        if (Alive(s.source)) s.source->GetObject().SetActive(false);
    }
}
