/*
 * Mixes voices into interleaved stereo, resampling by linear interpolation. Callers hold a
 * VoiceId, and public methods look it up under m_Mutex, which Mix also holds for its whole block.
 * Decoded clips are read directly by MixVoice, while streaming clips go through MixStream and a
 * ClipStream that a background thread keeps filled. The thread's stream list has its own mutex,
 * m_StreamsMutex, which is taken after m_Mutex when both are needed; taking them the other way
 * round could deadlock.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

namespace {

using Lock = std::lock_guard<std::mutex>;

/// Adds `count` frames read at `pos`, `pos + step`, ... with linear interpolation. The caller made
/// sure every read position lies before the clip's last frame; `lastPair` (frames - 2) only guards
/// against the running sum's rounding.
template <int Channels>
void Render(const int16_t* src, size_t lastPair, double pos, double step, float* out, size_t count,
            float gain, float dgain, float& peak) {
    double p = pos;
    float g = gain;
    for (size_t k = 0; k < count; ++k, p += step, g += dgain) {
        // The fraction is taken from the clamped index, so if rounding carries p up to the last
        // frame, f is about 1 and the read still stays inside the pair.
        size_t i = std::min(size_t(p), lastPair);
        float f = float(p - double(i));
        const int16_t* a = src + i * Channels;
        if constexpr (Channels == 1) {
            // With samples 100 and 200 and f 0.25 this gives 125 before gain. The difference is
            // computed as int, so two extreme 16-bit values cannot overflow it.
            float x = (float(a[0]) + float(a[1] - a[0]) * f) * g;
            out[2 * k] += x;
            out[2 * k + 1] += x;
            peak = std::max(peak, std::fabs(x));
        } else {
            // Frames are interleaved: a[0] and a[1] are this frame's left and right, a[2] and a[3]
            // the next frame's.
            float l = (float(a[0]) + float(a[2] - a[0]) * f) * g;
            float r = (float(a[1]) + float(a[3] - a[1]) * f) * g;
            out[2 * k] += l;
            out[2 * k + 1] += r;
            peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
        }
    }
}

} // namespace

// A rate of zero or less falls back to 48000, as the step calculations divide by m_Rate.
Mixer::Mixer(int sampleRate) : m_Rate(sampleRate > 0 ? sampleRate : 48000) {}

Mixer::~Mixer() {
    {
        std::lock_guard<std::mutex> lock(m_StreamsMutex);
        // Set under the mutex, so the worker cannot check the flag, miss the change and then sleep
        // through the notification. The join must finish before the members the thread uses are
        // destroyed.
        m_Stopping = true;
    }
    m_StreamsWake.notify_all();
    if (m_StreamThread.joinable()) m_StreamThread.join();
}

void Mixer::AddStream(const std::shared_ptr<ClipStream>& stream) {
    {
        std::lock_guard<std::mutex> lock(m_StreamsMutex);
        m_Streams.push_back(stream);
        m_StreamsWork = true;
        // The thread starts with the first streaming clip; a mixer playing only decoded clips has
        // none.
        if (!m_StreamThread.joinable()) m_StreamThread = std::thread([this] { StreamAhead(); });
    }
    m_StreamsWake.notify_all();
}

// The worker may still hold its own reference from the current pass, so the stream can outlive
// this call until that pass ends.
void Mixer::RemoveStream(const std::shared_ptr<ClipStream>& stream) {
    std::lock_guard<std::mutex> lock(m_StreamsMutex);
    std::erase(m_Streams, stream);
}

void Mixer::StreamAhead() {
    std::vector<std::shared_ptr<ClipStream>> streams;
    std::unique_lock<std::mutex> lock(m_StreamsMutex);
    while (!m_Stopping) {
        // Works on a copy with the lock released, so adding or removing a stream does not wait for
        // decoding. The flag is cleared before the pass: work announced during it sets the flag
        // again and the wait below returns at once.
        streams = m_Streams;
        m_StreamsWork = false;
        lock.unlock();
        bool worked = false;
        for (const auto& stream : streams)
            worked = stream->FillAhead() || worked;
        streams.clear(); // a removed stream goes here, not later on the mixer's thread
        lock.lock();
        // A piece is a tenth of a second or more of the clip: a few milliseconds' nap loses nothing.
        if (!worked)
            m_StreamsWake.wait_for(lock, std::chrono::milliseconds(10),
                                   [this] { return m_Stopping || m_StreamsWork; });
    }
}

// Callers set v.position first. The whole part becomes the stream's start and the fraction stays
// in streamPos: position 1000.25 gives streamStart 1000 and streamPos 0.25.
void Mixer::RestartStream(Voice& v) {
    if (!v.stream) return;
    v.streamStart = size_t(v.position);
    v.streamPos = v.position - double(v.streamStart);
    v.stream->Restart(v.streamStart);
    {
        std::lock_guard<std::mutex> lock(m_StreamsMutex);
        m_StreamsWork = true;
    }
    m_StreamsWake.notify_all();
}

// Callers hold m_Mutex and must not keep the pointer past it, as CreateVoice can grow m_Voices and
// move the voices.
Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!id || id.index >= m_Voices.size()) return nullptr;
    Voice& v = m_Voices[id.index];
    return v.alive && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

VoiceId Mixer::CreateVoice() {
    Lock lock(m_Mutex);
    std::uint32_t index;
    if (!m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = std::uint32_t(m_Voices.size());
        m_Voices.emplace_back();
    }
    Voice& v = m_Voices[index];
    // The generation outlives the reset of a reused slot; starting it over could make an old id
    // match the new voice.
    std::uint32_t generation = v.generation;
    v = Voice{};
    v.generation = generation;
    v.alive = true;
    return {index, generation};
}

void Mixer::DestroyVoice(VoiceId id) {
    Lock lock(m_Mutex);
    Voice* v = Find(id);
    if (!v) return;
    v->alive = false;
    v->clip.reset();
    if (v->stream) RemoveStream(v->stream);
    v->stream.reset();
    // Ids already handed out for this slot stop matching here. When the counter wraps, it skips 0
    // and goes on from 1.
    v->generation = v->generation + 1 == 0 ? 1 : v->generation + 1;
    m_Free.push_back(id.index);
}

bool Mixer::Exists(VoiceId id) const {
    Lock lock(m_Mutex);
    return Find(id) != nullptr;
}

void Mixer::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
    Lock lock(m_Mutex);
    if (Voice* v = Find(id)) {
        if (v->stream) RemoveStream(v->stream);
        v->stream.reset();
        v->clip = std::move(clip);
        v->playing = false;
        v->position = 0;
        if (v->clip && v->clip->Streams()) {
            v->stream = std::make_shared<ClipStream>(v->clip);
            // A new stream does not loop, so a loop flag set before the clip must be passed on.
            v->stream->SetLoop(v->loop);
            AddStream(v->stream);
            RestartStream(*v);
        }
    }
}

void Mixer::SetVolume(VoiceId id, float volume) {
    Lock lock(m_Mutex);
    if (Voice* v = Find(id)) v->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float Mixer::Volume(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    return v ? v->volume : 0.0f;
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    Lock lock(m_Mutex);
    if (Voice* v = Find(id)) v->pitch = std::isfinite(pitch) ? std::clamp(pitch, MinPitch, MaxPitch) : 1.0f;
}

float Mixer::Pitch(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    return v ? v->pitch : 1.0f;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    Lock lock(m_Mutex);
    if (Voice* v = Find(id)) {
        v->loop = loop;
        if (v->stream) v->stream->SetLoop(loop);
    }
}

bool Mixer::Loop(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    return v && v->loop;
}

void Mixer::SetTime(VoiceId id, float seconds) {
    Lock lock(m_Mutex);
    Voice* v = Find(id);
    if (!v || !v->clip) return;
    // Positions are in the clip's own frames: 2.5 seconds at 44100 Hz is 110250. Times outside the
    // clip clamp to its ends, and a looping voice put at the end wraps to 0.
    double frames = double(v->clip->Frames());
    double pos = std::isfinite(seconds) ? double(seconds) * double(v->clip->SampleRate()) : 0.0;
    pos = std::clamp(pos, 0.0, frames);
    if (v->loop && frames > 0 && pos >= frames) pos = std::fmod(pos, frames);
    v->position = pos;
    RestartStream(*v);
}

float Mixer::Time(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    if (!v || !v->clip) return 0.0f;
    // Pitch plays no part, as position already counts clip frames rather than output frames.
    return float(v->position / double(v->clip->SampleRate()));
}

void Mixer::Play(VoiceId id) {
    Lock lock(m_Mutex);
    Voice* v = Find(id);
    if (!v || !v->clip) return;
    // A voice that is not playing keeps its position, so a SetTime before Play takes effect; only
    // a replay rewinds.
    if (v->playing) {
        v->position = 0;
        RestartStream(*v);
    }
    v->playing = true;
    v->gain = v->volume; // a start is not a fade-in
}

void Mixer::Stop(VoiceId id) {
    Lock lock(m_Mutex);
    if (Voice* v = Find(id)) {
        v->playing = false;
        v->position = 0;
        v->peak = 0;
        // Must follow the rewind. The worker can then decode the clip's beginning ahead of the
        // next Play.
        RestartStream(*v);
    }
}

bool Mixer::IsPlaying(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    return v && v->playing;
}

float Mixer::Peak(VoiceId id) const {
    Lock lock(m_Mutex);
    const Voice* v = Find(id);
    return v ? v->peak : 0.0f;
}

void Mixer::SetMasterVolume(float volume) {
    Lock lock(m_Mutex);
    m_Master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float Mixer::MasterVolume() const {
    Lock lock(m_Mutex);
    return m_Master;
}

float Mixer::LastPeak() const {
    Lock lock(m_Mutex);
    return m_LastPeak;
}

int Mixer::PlayingCount() const {
    Lock lock(m_Mutex);
    return int(
        std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.alive && v.playing; }));
}

int Mixer::VoiceCount() const {
    Lock lock(m_Mutex);
    // Destroyed voices keep their slot in m_Voices and are listed in m_Free, so the difference is
    // the live ones.
    return int(m_Voices.size() - m_Free.size());
}

void Mixer::Mix(float* out, size_t frames) {
    Lock lock(m_Mutex);
    // Voices add to the buffer, so it has to start at zero.
    std::fill(out, out + frames * OutputChannels, 0.0f);
    for (Voice& v : m_Voices) {
        if (!v.alive) continue;
        v.peak = 0;
        if (v.playing && v.clip && frames > 0) MixVoice(v, out, frames);
    }
    float peak = 0;
    for (size_t i = 0; i < frames * OutputChannels; ++i) {
        float s = out[i] * m_Master;
        // Measured before the clamp, so LastPeak can exceed 1 and show that the mix was clipped.
        peak = std::max(peak, std::fabs(s));
        out[i] = std::clamp(s, -1.0f, 1.0f);
    }
    m_LastPeak = peak;
}

// Alternates between three cases until the block is full: a long run through Render, single output
// frames on the clip's last sample, and the wrap or stop past its end.
void Mixer::MixVoice(Voice& v, float* out, size_t frames) {
    if (v.stream) {
        MixStream(v, out, frames);
        return;
    }
    const AudioClip& clip = *v.clip;
    const size_t n = clip.Frames();
    if (n == 0) {
        v.playing = false;
        v.position = 0;
        return;
    }
    const int16_t* src = clip.Samples().data();
    const int channels = clip.Channels();
    // Samples are 16-bit: the gain carries their scale, so the loops work in the output's -1..1.
    constexpr float Scale = AudioClip::SampleScale;
    // Clip frames per output frame: pitch 2 with a 44100 Hz clip on a 48000 Hz mixer gives 1.8375.
    const double step = double(v.pitch) * double(clip.SampleRate()) / double(m_Rate);
    const double last = double(n - 1);
    float gain = v.gain;
    // A volume change is spread over the whole block, as a sudden jump could be heard as a click.
    const float dgain = (v.volume - v.gain) / float(frames);
    float peak = 0;
    size_t done = 0;
    while (done < frames) {
        // The stretch in which both interpolation points lie inside the clip.
        size_t safe = 0;
        if (v.position < last) {
            // With last 9, position 8 and step 0.5 the count is 2, reading at 8 and 8.5. The loop
            // below drops a frame if rounding would put the final read on the last sample. A
            // position before last leaves at least one frame, which also means n is at least 2 and
            // n - 2 cannot wrap.
            safe = std::min(size_t(std::ceil((last - v.position) / step)), frames - done);
            while (safe > 0 && v.position + double(safe - 1) * step >= last)
                --safe;
        }
        if (safe > 0) {
            if (channels == 1)
                Render<1>(src, n - 2, v.position, step, out + 2 * done, safe, gain * Scale, dgain * Scale,
                          peak);
            else
                Render<2>(src, n - 2, v.position, step, out + 2 * done, safe, gain * Scale, dgain * Scale,
                          peak);
            v.position += double(safe) * step;
            gain += dgain * float(safe);
            done += safe;
            continue;
        }
        if (v.position >= double(n)) {
            if (!v.loop) {
                v.playing = false;
                v.position = 0;
                break;
            }
            // A step can exceed a short clip's length, so one subtraction would not do: position
            // 9.5 in a clip of 4 frames becomes 1.5.
            v.position = std::fmod(v.position, double(n));
            continue;
        }
        // The last sample: it leads into the loop's first sample, or into silence.
        size_t i = size_t(v.position);
        // Without a loop, a last sample of 0.8 at f 0.25 fades to 0.6; with one, it blends towards
        // the first frame of the same channel.
        float f = float(v.position - double(i));
        float mono = 0;
        for (int c = 0; c < channels; ++c) {
            float a = float(src[i * size_t(channels) + size_t(c)]) * Scale;
            float b = v.loop ? float(src[c]) * Scale : 0.0f;
            float x = (a + (b - a) * f) * gain;
            if (channels == 1) {
                out[2 * done] += x;
                out[2 * done + 1] += x;
            } else {
                out[2 * done + size_t(c)] += x;
            }
            mono = std::max(mono, std::fabs(x));
        }
        peak = std::max(peak, mono);
        v.position += step;
        gain += dgain;
        ++done;
    }
    // Lands exactly on the target, without the ramp's rounding and also when the clip ended
    // partway through the block.
    v.gain = v.volume;
    v.peak = peak;
}

// Counts in stream frames, which run on across loops, so streamStart + streamPos is the unwrapped
// clip position. The stream delivers the first frame right after the last when looping, so the
// seam needs no special case here.
void Mixer::MixStream(Voice& v, float* out, size_t frames) {
    const AudioClip& clip = *v.clip;
    const size_t n = clip.Frames();
    const int channels = clip.Channels();
    if (n == 0 || (channels != 1 && channels != 2)) {
        v.playing = false;
        v.position = 0;
        return;
    }
    const double step = double(v.pitch) * double(clip.SampleRate()) / double(m_Rate);
    // Without a loop the voice ends with the clip's pass it is in, in the stream's frames.
    size_t count = frames;
    double end = 0;
    if (!v.loop) {
        // With n 1000, streamStart 900 and streamPos 250, the voice is at 1150, in the second
        // pass, and end is 2000 - 900 = 1100 stream frames. A loop switched off midway therefore
        // still plays its current pass out.
        const double passes = std::floor((double(v.streamStart) + v.streamPos) / double(n));
        end = (passes + 1) * double(n) - double(v.streamStart);
        // Counts the output frames that start before end; the max keeps a negative value from
        // being cast to a huge size_t.
        count = std::min(frames, size_t(std::max(0.0, std::ceil((end - v.streamPos) / step))));
    }
    float peak = 0;
    if (count > 0) {
        // The frames this block reads, the one after the last included (its interpolation partner).
        const size_t first = size_t(v.streamPos);
        // From streamPos 10.5 with count 4 and step 1, the last read is at 13.5 and needs frames
        // 13 and 14, so need is 5, for frames 10 to 14. It is at least 2, which keeps need - 2
        // valid.
        const size_t need = size_t(v.streamPos + double(count - 1) * step) + 2 - first;
        m_Window.resize(need * size_t(channels));
        v.stream->Read(first, need, m_Window.data());
        constexpr float Scale = AudioClip::SampleScale;
        const float dgain = (v.volume - v.gain) / float(frames);
        // Render indexes from the window's start, so the position is made relative to first.
        const double at = v.streamPos - double(first);
        if (channels == 1)
            Render<1>(m_Window.data(), need - 2, at, step, out, count, v.gain * Scale, dgain * Scale, peak);
        else
            Render<2>(m_Window.data(), need - 2, at, step, out, count, v.gain * Scale, dgain * Scale, peak);
        v.streamPos += double(count) * step;
    }
    v.gain = v.volume;
    v.peak = peak;
    // Rewinds the finished voice and its stream together, so the next Play begins at the clip's
    // first frame.
    if (!v.loop && v.streamPos >= end) {
        v.playing = false;
        v.position = 0;
        RestartStream(v);
        return;
    }
    // Folds the running count back into the clip for Time and later restarts: 900 + 250 in a clip
    // of 1000 frames is 150.
    v.position = std::fmod(double(v.streamStart) + v.streamPos, double(n));
}

} // namespace eng
