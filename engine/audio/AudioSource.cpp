/*
 * Keeps a component's sound settings and mirrors them into one mixer voice. Setters store the
 * value first and then push it through Voice(), which makes the voice when there is none; queries
 * and Stop go through LiveMixer(), which never makes one. Without an audio system the stored
 * values remain and are handed over when a voice is made later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Add("_Clip", &AudioSource::_Clip)
        .Add("_Loop", &AudioSource::_Loop)
        .Add("_Volume", &AudioSource::_Volume)
        .Add("_Pitch", &AudioSource::_Pitch)
        .Add("_PlayOnAwake", &AudioSource::_PlayOnAwake);
}

// An id the mixer no longer knows counts as no voice, so a fresh one is made and given all stored
// settings.
Mixer* AudioSource::Voice() {
    AudioSystem* system = AudioSystem::Find();
    if (!system) return nullptr;
    Mixer& mixer = system->GetMixer();
    if (!mixer.Exists(m_Voice)) {
        m_Voice = mixer.CreateVoice();
        mixer.SetClip(m_Voice, _Clip.Get());
        mixer.SetLoop(m_Voice, _Loop);
        mixer.SetVolume(m_Voice, _Volume);
        mixer.SetPitch(m_Voice, _Pitch);
        // Comes after clip and loop: the mixer's SetClip rewinds, its SetTime ignores a voice
        // without a clip, and the loop flag decides whether a time at the clip's end wraps to 0.
        mixer.SetTime(m_Voice, m_PendingTime);
    }
    return &mixer;
}

Mixer* AudioSource::LiveMixer() const {
    AudioSystem* system = AudioSystem::Find();
    if (!system || !system->GetMixer().Exists(m_Voice)) return nullptr;
    return &system->GetMixer();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    static const std::string NoPath;
    const std::string& path = clip ? clip->Path() : NoPath;
    _Clip.Set(std::move(clip), path);
    // Cleared before Voice(), so a voice made on the next line does not start the new clip at the
    // old one's position.
    m_PendingTime = 0;
    if (Mixer* m = Voice()) m->SetClip(m_Voice, _Clip.Get());
}

void AudioSource::SetLoop(bool loop) {
    _Loop = loop;
    if (Mixer* m = Voice()) m->SetLoop(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
    // NaN and infinity become silence, as clamp would let NaN through; 1.5 becomes 1.
    _Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (Mixer* m = Voice()) m->SetVolume(m_Voice, _Volume);
}

void AudioSource::SetPitch(float pitch) {
    _Pitch = std::isfinite(pitch) ? std::clamp(pitch, Mixer::MinPitch, Mixer::MaxPitch) : 1.0f;
    if (Mixer* m = Voice()) m->SetPitch(m_Voice, _Pitch);
}

void AudioSource::SetTime(float seconds) {
    m_PendingTime = seconds;
    if (Mixer* m = Voice()) m->SetTime(m_Voice, seconds);
}

float AudioSource::Time() const {
    Mixer* m = LiveMixer();
    return m ? m->Time(m_Voice) : m_PendingTime;
}

void AudioSource::Play() {
    std::shared_ptr<AudioClip> clip = _Clip.Get();
    if (!clip) return;
    if (Trace::Active()) {
        char detail[64];
        std::snprintf(detail, sizeof detail, " volume=%.3g pitch=%.3g ", double(_Volume), double(_Pitch));
        Trace::Emit("sound", clip->Name() + detail + m_TraceLabel);
    }
    if (Mixer* m = Voice()) m->Play(m_Voice);
    // Cleared only after Voice() has had the chance to hand the position to a new voice.
    m_PendingTime = 0;
}

// Uses LiveMixer(), so disabling a source that never played does not create a voice.
void AudioSource::Stop() {
    m_PendingTime = 0;
    if (Mixer* m = LiveMixer()) m->Stop(m_Voice);
}

bool AudioSource::IsPlaying() const {
    Mixer* m = LiveMixer();
    return m && m->IsPlaying(m_Voice);
}

float AudioSource::Peak() const {
    Mixer* m = LiveMixer();
    return m ? m->Peak(m_Voice) : 0.0f;
}

void AudioSource::OnEnable() {
    if (_PlayOnAwake && _Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (AudioSystem* system = AudioSystem::Find()) system->GetMixer().DestroyVoice(m_Voice);
    m_Voice = {};
}

} // namespace eng
