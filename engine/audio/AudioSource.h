#pragma once
// A component that plays one clip through the engine's mixer: clip, loop, volume 0..1, pitch
// (1 = as recorded), playback position, play / stop / is-playing, and play when enabled.
// Every play is traced as "sound NAME volume=V pitch=P LABEL" (LABEL "source" unless set).
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <memory>
#include <string>

namespace eng {

class AudioSource : public Component {
public:
    static constexpr const char* TypeName = "AudioSource";
    static void Describe(Fields<AudioSource>& f);

    /// The clip to play (nullptr for none); stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> Clip() const { return _Clip.Get(); }
    void SetLoop(bool loop);
    bool Loop() const { return _Loop; }
    /// 0..1, clamped.
    void SetVolume(float volume);
    float Volume() const { return _Volume; }
    /// 1 = as recorded, 2 = an octave up and half as long; clamped to Mixer::MinPitch..MaxPitch.
    void SetPitch(float pitch);
    float Pitch() const { return _Pitch; }
    /// Playback position in seconds of the clip; may be set before or while playing.
    void SetTime(float seconds);
    float Time() const;
    /// Whether the source plays by itself each time it is enabled.
    void SetPlayOnAwake(bool play) { _PlayOnAwake = play; }
    bool PlayOnAwake() const { return _PlayOnAwake; }

    /// Starts playing (again from the beginning if it was playing). Without a clip it does nothing.
    void Play();
    /// Stops and rewinds.
    void Stop();
    bool IsPlaying() const;
    /// Loudest sample (after volume) this source put into the last mixed block; 0 when silent.
    float Peak() const;
    /// The word after the sound in the trace ("keyed", "oneshot"; "source" by default).
    void SetTraceLabel(std::string label) { m_TraceLabel = std::move(label); }

    /// When enabled (and on creation): plays if it should play on awake and has a clip.
    void OnEnable() override;
    /// When disabled or deactivated: stops, as a disabled source is silent.
    void OnDisable() override;
    /// When destroyed: gives its voice back to the mixer.
    void OnDestroy() override;

private:
    /// The mixer and this source's voice in it, made on first use; nullptr without an audio system.
    Mixer* Voice();
    /// The mixer when this source already has a voice in it; nullptr otherwise.
    Mixer* LiveMixer() const;

    Asset<AudioClip> _Clip;
    bool _Loop = false;
    float _Volume = 1;
    float _Pitch = 1;
    bool _PlayOnAwake = true;

    VoiceId m_Voice;
    float m_PendingTime = 0; // a position set before any voice existed
    std::string m_TraceLabel = "source";
};

} // namespace eng
