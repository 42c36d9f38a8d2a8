#include "game/core/MgrAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"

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

} // namespace

eng::Object* MgrAudio::AudioRoot() {
    eng::Object* root = s_AudioRoot.Get();
    return root && !root->IsDestroying() ? root : nullptr;
}

std::shared_ptr<eng::AudioClip> MgrAudio::LoadClip(const std::string& name) const {
    std::shared_ptr<eng::AudioClip> clip;
    if (!name.empty()) clip = eng::Resources::Load<eng::AudioClip>(std::string(AudioFolder) + name);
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
    eng::AudioSource* source = MakeSource(name, std::move(clip), false, volume, pitch);
    source->SetTraceLabel("oneshot");
    source->Play();
    eng::Destroy(&source->GetObject(), length);
    return source;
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
