#pragma once
// Our own float mixer: voices that play clips with volume, pitch (by resampling), loop and a
// settable playback position, summed into interleaved stereo. Every call is safe from any thread;
// the device's thread calls Mix while the game changes voices. A voice playing a clip that streams
// has its own ClipStream, which the mixer's streaming thread keeps decoded ahead of it.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class AudioClip;
class ClipStream;

/// A voice handle; a destroyed voice's handle stays harmless (generation-checked).
struct VoiceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

class Mixer {
public:
    static constexpr int OutputChannels = 2;
    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 8.0f;

    /// `sampleRate`: output frames per second.
    explicit Mixer(int sampleRate = 48000);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Output frames per second.
    int SampleRate() const { return m_Rate; }

    /// A new stopped voice with no clip, volume 1, pitch 1, no loop.
    VoiceId CreateVoice();
    /// Frees the voice; its handle (and every copy of it) names nothing afterwards.
    void DestroyVoice(VoiceId id);
    /// Whether `id` names a live voice.
    bool Exists(VoiceId id) const;

    /// Sets the clip (nullptr for none); the voice stops and rewinds.
    void SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
    /// Volume 0..1 (clamped); a change while playing glides over one mixed block, so it never clicks.
    void SetVolume(VoiceId id, float volume);
    float Volume(VoiceId id) const;
    /// Playback speed, 1 = as recorded; 0.5 plays an octave lower and twice as long. Clamped to
    /// MinPitch..MaxPitch.
    void SetPitch(VoiceId id, float pitch);
    float Pitch(VoiceId id) const;
    void SetLoop(VoiceId id, bool loop);
    bool Loop(VoiceId id) const;
    /// Playback position in seconds of the clip (at pitch 1), clamped to 0..length; a looping voice
    /// wraps.
    void SetTime(VoiceId id, float seconds);
    float Time(VoiceId id) const;

    /// Starts from the current position; a voice that is already playing starts again from the
    /// beginning. Without a clip nothing happens.
    void Play(VoiceId id);
    /// Stops and rewinds to the beginning.
    void Stop(VoiceId id);
    /// False once stopped or once a non-looping clip reached its end (which also rewinds).
    bool IsPlaying(VoiceId id) const;
    /// Loudest sample (after volume) this voice added in the last Mix; 0 when it did not play.
    float Peak(VoiceId id) const;

    /// Scales the sum of all voices, 0..1.
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    /// Overwrites `out` with `frames` interleaved stereo frames (2 * frames floats), clamped to -1..1.
    void Mix(float* out, size_t frames);
    /// Loudest output sample of the last Mix before clamping (above 1 means it clipped).
    float LastPeak() const;
    /// Voices playing now.
    int PlayingCount() const;
    /// Live voices, playing or not.
    int VoiceCount() const;

private:
    struct Voice {
        std::uint32_t generation = 1;
        bool alive = false;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1, gain = 1, pitch = 1, peak = 0;
        bool loop = false, playing = false;
        double position = 0; // in clip frames
        // A streaming clip: the stream began at clip frame streamStart, the voice is streamPos
        // frames of the stream past it (growing over loops).
        std::shared_ptr<ClipStream> stream;
        size_t streamStart = 0;
        double streamPos = 0;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void MixVoice(Voice& v, float* out, size_t frames);
    void MixStream(Voice& v, float* out, size_t frames);
    /// After the position was set: the voice's stream starts again there.
    void RestartStream(Voice& v);
    /// Gives the voice's stream to the streaming thread, or takes it back.
    void AddStream(const std::shared_ptr<ClipStream>& stream);
    void RemoveStream(const std::shared_ptr<ClipStream>& stream);
    /// The streaming thread: keeps every stream decoded ahead.
    void StreamAhead();

    const int m_Rate;
    mutable std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    std::vector<std::uint32_t> m_Free;
    float m_Master = 1;
    float m_LastPeak = 0;
    std::vector<int16_t> m_Window; // a streaming voice's frames for one Mix

    std::mutex m_StreamsMutex;
    std::condition_variable m_StreamsWake;
    std::vector<std::shared_ptr<ClipStream>> m_Streams;
    bool m_StreamsWork = false, m_Stopping = false;
    std::thread m_StreamThread; // started with the first stream
};

} // namespace eng
