#include "game/core/MgrAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/App.h"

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

/// As a delayed call waits: a release due now is not missed by float rounding.
constexpr double TimeSlack = 1e-5;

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

eng::Object& MgrAudio::EnsureAudioRoot() {
    eng::Object* root = AudioRoot();
    if (!root) {
        root = eng::Object::Create("Audio Root");
        s_AudioRoot = root;
    }
    return *root;
}

eng::AudioSource* MgrAudio::KeyedSource(const std::string& name, KeyedSound& keyed,
                                        std::shared_ptr<eng::AudioClip> clip, bool loop, float volume,
                                        float pitch) {
    eng::Object& root = EnsureAudioRoot();
    eng::AudioSource* source = keyed.source.Get();
    if (keyed.released && Alive(keyed.source) && source->GetObject().Parent() == &root) {
        source->GetObject().SetActive(true);
    } else {
        eng::Object* holder = eng::Object::Create(SoundPrefix + name, &root);
        source = holder->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        keyed.source = source;
    }
    keyed.released = false;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetTraceLabel("keyed");
    return source;
}

eng::AudioSource* MgrAudio::PlayKeyed(const std::string& name, bool loop, float volume, float pitch) {
    auto it = m_Keyed.find(name);
    if (it != m_Keyed.end() && !it->second.released) {
        if (Alive(it->second.source)) {
            eng::AudioSource* source = it->second.source.Get();
            if (!source->IsPlaying()) source->Play();
            return source;
        }
        it->second = {}; // destroyed from outside: make a new one
    }
    std::shared_ptr<eng::AudioClip> clip = LoadClip(name);
    if (!clip) return nullptr;
    float length = PlayingLength(*clip, pitch);
    if (it == m_Keyed.end()) it = m_Keyed.try_emplace(name, KeyedSound{{}, true}).first;
    eng::AudioSource* source = KeyedSource(name, it->second, std::move(clip), loop, volume, pitch);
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
    return m_OneShots.Play(EnsureAudioRoot(), name, clip, volume, pitch, "oneshot");
}

void MgrAudio::Update() {
    m_OneShots.Update();
}

void MgrAudio::LateUpdate() {
    const double now = double(eng::Time::TimeSinceStart());
    const long long frame = eng::Time::FrameCount();
    // Erased in place: the list keeps its room for the releases still to come.
    for (size_t i = 0; i < m_PendingReleases.size();) {
        PendingRelease due = m_PendingReleases[i];
        if (frame <= due.frame || now + TimeSlack < due.at) {
            ++i;
            continue;
        }
        m_PendingReleases.erase(m_PendingReleases.begin() + long(i));
        ReleaseNow(*due.keyed);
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
    if (eng::AudioSource* source = Keyed(name)) source->Stop();
}

void MgrAudio::ReleaseKeyed(const std::string& name, float delay) {
    // A name not keyed yet gets its slot now: a sound keyed under it before the delay is over is
    // released, as when the release is asked for after it.
    auto it = m_Keyed.find(name);
    if (it == m_Keyed.end()) it = m_Keyed.try_emplace(name, KeyedSound{{}, true}).first;
    if (m_PendingReleases.capacity() == 0) m_PendingReleases.reserve(16);
    m_PendingReleases.push_back(
        {&it->second, double(eng::Time::TimeSinceStart()) + double(delay), eng::Time::FrameCount()});
}

void MgrAudio::ReleaseNow(KeyedSound& keyed) {
    if (keyed.released) return;
    keyed.released = true;
    eng::AudioSource* source = keyed.source.Get();
    if (!source || source->IsDestroying() || source->GetObject().IsDestroying()) return;
    // Our own sound object waits, switched off, for the name's next request; a source that a caller
    // whose object a caller renamed is removed alone, as before.
    if (source->GetObject().Name().starts_with(SoundPrefix))
        source->GetObject().SetActive(false);
    else
        eng::Destroy(source);
}

void MgrAudio::ForgetKeyed() {
    m_PendingReleases.clear();
    m_Keyed.clear();
}

eng::AudioSource* MgrAudio::Keyed(const std::string& name) const {
    auto it = m_Keyed.find(name);
    return it != m_Keyed.end() && !it->second.released && Alive(it->second.source) ? it->second.source.Get()
                                                                                   : nullptr;
}
