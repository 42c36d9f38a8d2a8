#include "game/core/MgrAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"

#include <cstring>

namespace {

constexpr const char* SoundPrefix = "Audio:";

// The shared parent belongs to the scene it was made in and turns empty when that scene goes.
eng::Ref<eng::Object> s_AudioRoot;

bool Alive(const eng::Ref<eng::AudioSource>& source) {
    eng::AudioSource* s = source.Get();
    return s && !s->IsDestroying() && !s->GetObject().IsDestroying();
}

/// Seconds the clip takes to play at `pitch`: a slowed one-shot must not be cut off halfway.
float PlayingLength(const eng::AudioClip& clip, float pitch) {
    float p = pitch > 0 ? pitch : 1.0f;
    return clip.Length() / p;
}

/// Whether `holder` is named "Audio:" + name.
bool IsSoundOf(const eng::Object& holder, const std::string& name) {
    const std::string& held = holder.Name();
    return held.size() == std::strlen(SoundPrefix) + name.size() && held.starts_with(SoundPrefix) &&
           held.ends_with(name);
}

} // namespace

eng::Object* MgrAudio::AudioRoot() {
    eng::Object* root = s_AudioRoot.Get();
    return root && !root->IsDestroying() ? root : nullptr;
}

std::shared_ptr<eng::AudioClip> MgrAudio::LoadClip(const std::string& name) {
    std::shared_ptr<eng::AudioClip> clip;
    if (!name.empty()) {
        m_ClipPath.assign(AudioFolder).append(name);
        clip = eng::Resources::Load<eng::AudioClip>(m_ClipPath);
    }
    if (!clip) App::LogWarning("There is no this audio clip : " + name);
    return clip;
}

eng::AudioSource* MgrAudio::MakeSource(const std::string& name, std::shared_ptr<eng::AudioClip> clip,
                                       bool loop, float volume, float pitch) {
    eng::Object* root = AudioRoot();
    if (!root) {
        root = eng::Object::Create("Audio Root");
        s_AudioRoot = root;
    }
    eng::Object* holder = eng::Object::Create(SoundPrefix + name, root);
    auto* source = holder->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    return source;
}

eng::AudioSource* MgrAudio::PlayKeyed(const std::string& name, bool loop, float volume, float pitch) {
    if (auto it = m_Keyed.find(name); it != m_Keyed.end()) {
        if (Alive(it->second)) {
            eng::AudioSource* source = it->second.Get();
            if (!source->IsPlaying()) source->Play();
            return source;
        }
        m_Keyed.erase(it); // destroyed from outside: make a new one
    }
    std::shared_ptr<eng::AudioClip> clip = LoadClip(name);
    if (!clip) return nullptr;
    float length = PlayingLength(*clip, pitch);
    eng::AudioSource* source = MakeSource(name, std::move(clip), loop, volume, pitch);
    m_Keyed[name] = source;
    source->SetTraceLabel("keyed");
    source->Play();
    if (!loop) ReleaseKeyed(name, length);
    return source;
}

eng::AudioSource* MgrAudio::PlayKeyed(const std::string& name, float volume) {
    return PlayKeyed(name, false, volume, 1);
}

eng::AudioSource* MgrAudio::PlayOneShot(const std::string& name, float volume, float pitch) {
    std::shared_ptr<eng::AudioClip> clip = LoadClip(name);
    if (!clip) return nullptr;
    float length = PlayingLength(*clip, pitch);
    OneShot* shot = ReuseOneShot(name);
    if (shot) {
        eng::AudioSource& source = *shot->source.Get();
        source.SetClip(std::move(clip));
        source.SetLoop(false);
        source.SetVolume(volume);
        source.SetPitch(pitch);
    } else {
        shot = &m_OneShots.emplace_back(OneShot{MakeSource(name, std::move(clip), false, volume, pitch)});
    }
    eng::AudioSource* source = shot->source.Get();
    source->SetTraceLabel("oneshot");
    source->Play();
    shot->endsAt = eng::Time::TimeSinceStart() + length;
    shot->playing = true;
    return source;
}

MgrAudio::OneShot* MgrAudio::ReuseOneShot(const std::string& name) {
    std::erase_if(m_OneShots, [](const OneShot& shot) { return !Alive(shot.source); });
    eng::Object* root = AudioRoot();
    OneShot* pick = nullptr;
    for (OneShot& shot : m_OneShots) {
        if (shot.playing || shot.source->GetObject().Parent() != root) continue;
        if (IsSoundOf(shot.source->GetObject(), name)) {
            pick = &shot;
            break;
        }
        if (!pick) pick = &shot;
    }
    if (!pick) return nullptr;
    eng::Object& holder = pick->source->GetObject();
    if (!IsSoundOf(holder, name)) holder.SetName(SoundPrefix + name);
    holder.SetActive(true);
    return pick;
}

void MgrAudio::Update() {
    const float now = eng::Time::TimeSinceStart();
    for (OneShot& shot : m_OneShots) {
        if (!shot.playing || now < shot.endsAt) continue;
        shot.playing = false;
        // Switched off, it is silent and out of the scene's sounds until a one-shot takes it.
        if (Alive(shot.source)) shot.source->GetObject().SetActive(false);
    }
}

eng::AudioSource* MgrAudio::PlayRandom(const std::vector<std::string>& names, bool keyed) {
    if (names.empty()) {
        App::LogWarning("MgrAudio.PlayRandom: no names to pick from");
        return nullptr;
    }
    const std::string& name = names[size_t(eng::Random::Range(0, int(names.size())))];
    return keyed ? PlayKeyed(name, true, 1, 1) : PlayOneShot(name, 1, 1);
}

void MgrAudio::StopKeyed(const std::string& name) {
    if (auto it = m_Keyed.find(name); it != m_Keyed.end())
        if (eng::AudioSource* source = it->second.Get()) source->Stop();
}

void MgrAudio::ReleaseKeyed(const std::string& name, float delay) {
    eng::Ref<MgrAudio> self(this);
    auto release = [self, name] {
        if (MgrAudio* audio = self.Get()) audio->ReleaseNow(name);
    };
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(delay, std::move(release));
    else
        StartRoutine(DelayedRelease(delay, name)); // no root object: the release must still happen
}

eng::Routine MgrAudio::DelayedRelease(float delay, std::string name) {
    co_await eng::WaitSeconds(delay);
    ReleaseNow(name);
}

void MgrAudio::ReleaseNow(const std::string& name) {
    auto it = m_Keyed.find(name);
    if (it == m_Keyed.end()) return;
    if (eng::AudioSource* source = it->second.Get()) {
        if (source->GetObject().Name().starts_with(SoundPrefix))
            eng::Destroy(&source->GetObject());
        else
            eng::Destroy(source);
    }
    m_Keyed.erase(it);
}

void MgrAudio::ForgetKeyed() {
    m_Keyed.clear();
}

eng::AudioSource* MgrAudio::Keyed(const std::string& name) const {
    auto it = m_Keyed.find(name);
    return it != m_Keyed.end() && Alive(it->second) ? it->second.Get() : nullptr;
}
