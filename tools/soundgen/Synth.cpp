/*
 * Builds mono sample buffers from pitch, envelope and timbre settings, then combines and shapes
 * them. The generators work sample by sample, taking time in seconds and phase in cycles, and
 * return a new buffer that the mixing helpers add into a destination. Rng and the filters carry
 * state from one call to the next, so samples must go through them in order. Each generator makes
 * its own instances and shares no globals, so equal arguments give equal sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Rounds to the nearest sample, so 0.001 s gives 22. A negative time gives a negative count, which
// Mix clamps to 0 and MixWrap wraps.
int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * Rate));
}

// A state of 0 would stay 0 for good, which is why the constructor replaces a zero seed. Changing
// the shifts or their order changes every noise-based sound.
uint32_t Rng::NextU32() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return m_State;
}
float Rng::Uniform01() {
    // Keeping the top 24 bits matters: a float holds them exactly, so the largest result is
    // 16777215/16777216 and cannot round up to 1.
    return static_cast<float>(NextU32() >> 8) / 16777216.0f;
}
float Rng::Bipolar() {
    return Uniform01() * 2.0f - 1.0f;
}

float Sine(double phase) {
    return static_cast<float>(std::sin(2 * Pi * phase));
}
float Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}
float Saw(double phase) {
    return static_cast<float>(2 * (phase - std::floor(phase)) - 1);
}
float Square(double phase, double duty) {
    return (phase - std::floor(phase)) < duty ? 1.0f : -1.0f;
}

// The release scales whatever level the note has reached, so a note too short to finish its decay
// still ends smoothly. With a 0.01, d 0.08, s 0.6, r 0.06 and len 0.1, t = 0.07 gives 0.7 from the
// decay times 0.5 from the release, so 0.35. A stage of zero length is skipped before its division
// is reached.
float Adsr(double t, double a, double d, double s, double r, double len) {
    if (t < 0 || t >= len) return 0;
    double v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1 - (1 - s) * (t - a) / d;
    else
        v = s;
    const double relStart = len - r;
    if (t > relStart) v *= std::max(0.0, (len - t) / r);
    return static_cast<float>(v);
}

float Perc(double t, double a, double tau) {
    if (t < 0) return 0;
    if (t < a) return static_cast<float>(t / a);
    return static_cast<float>(std::exp(-(t - a) / tau));
}

void OnePole::SetCutoff(double hz) {
    m_A = static_cast<float>(1 - std::exp(-2 * Pi * hz / Rate));
}
float OnePole::Low(float x) {
    m_Z += m_A * (x - m_Z);
    return m_Z;
}
// Advances the same state as Low, so calling both for one sample would step the filter twice.
float OnePole::High(float x) {
    return x - Low(x);
}

// Dividing by a0 here saves Process a division per sample. The history is left alone, so Noise and
// Voice can retune a filter while it runs.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    m_B0 = static_cast<float>(b0 / a0);
    m_B1 = static_cast<float>(b1 / a0);
    m_B2 = static_cast<float>(b2 / a0);
    m_A1 = static_cast<float>(a1 / a0);
    m_A2 = static_cast<float>(a2 / a0);
}
void Biquad::BandPass(double hz, double q) {
    hz = std::clamp(hz, 20.0, Rate * 0.45);
    const double w = 2 * Pi * hz / Rate, alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}
void Biquad::LowPass(double hz, double q) {
    hz = std::clamp(hz, 20.0, Rate * 0.45);
    const double w = 2 * Pi * hz / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
void Biquad::HighPass(double hz, double q) {
    hz = std::clamp(hz, 20.0, Rate * 0.45);
    const double w = 2 * Pi * hz / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
float Biquad::Process(float x) {
    const float y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
    // The older values must move first, or both slots would end up holding the newest sample.
    m_X2 = m_X1;
    m_X1 = x;
    m_Y2 = m_Y1;
    m_Y1 = y;
    return y;
}

Buffer Tone(double seconds, const std::function<double(double)>& freq,
            const std::function<float(double)>& wave, const std::function<float(double)>& amp) {
    Buffer b(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        b[i] = wave(phase) * amp(t);
        // Adding up phase, rather than computing freq(t) * t, lets the pitch glide without jumps
        // in the wave.
        phase += freq(t) / Rate;
    }
    return b;
}

Buffer Noise(double seconds, uint32_t seed, const std::function<double(double)>& centre, double q,
             const std::function<float(double)>& amp) {
    Buffer b(Samples(seconds));
    Rng rng(seed);
    Biquad bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        float x = rng.Bipolar();
        if (q > 0) {
            // Retuning every 16 samples (about 0.7 ms) avoids a sine and cosine per sample, and i
            // = 0 sets the filter before its first use. A narrower band passes less noise power,
            // roughly as 1/q, so the sqrt(q) below evens out the loudness.
            if (i % 16 == 0) bp.BandPass(centre(t), q);
            x = bp.Process(x) * static_cast<float>(std::sqrt(q));
        }
        b[i] = x * amp(t);
    }
    return b;
}

Buffer Pluck(double freq, double seconds, uint32_t seed, float brightness) {
    Rng rng(seed);
    // The delay line holds a whole number of samples, so pitch is rounded: 440 Hz gives 50
    // samples, about 441 Hz. High notes are rounded more coarsely. The minimum of 2 keeps the two
    // averaged neighbours distinct.
    const int period = std::max(2, static_cast<int>(std::lround(Rate / freq)));
    std::vector<float> line(period);
    for (float& v : line)
        v = rng.Bipolar();
    Buffer b(Samples(seconds));
    // Brightness 0 gives 0.5, an even average that dulls the string fast; 1 gives 0.99, which
    // hardly smooths at all. The 0.996 loss applies once per period, so high notes die away
    // sooner.
    const float keep = 0.5f + 0.49f * brightness;
    for (size_t i = 0; i < b.size(); ++i) {
        const size_t k = i % period, n = (i + 1) % period;
        const float out = line[k];
        line[k] = 0.996f * (keep * line[k] + (1 - keep) * line[n]);
        b[i] = out;
    }
    FadeEdges(b, 0.001, 0.02);
    return b;
}

Buffer Bell(double freq, double seconds, double ratio, double index, double tau) {
    Buffer b(Samples(seconds));
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double env = Perc(t, 0.002, tau);
        const double mod = index * env * std::sin(2 * Pi * freq * ratio * t);
        b[i] = static_cast<float>(env * std::sin(2 * Pi * freq * t + mod));
    }
    FadeEdges(b, 0.001, 0.01);
    return b;
}

namespace {

// Centre frequencies in Hz for the three band-passes in Voice. G2 and G3 are levels relative to
// the first formant, whose gain is 1.
struct Formants {
    double F1, F2, F3;
    float G2, G3;
};

// Child-like formant frequencies: higher than an adult's, which keeps the voice small and friendly.
Formants VowelFormants(char v) {
    switch (v) {
    case 'a':
        return {950, 1550, 3000, 0.55f, 0.25f};
    case 'e':
        return {600, 2300, 3300, 0.45f, 0.25f};
    case 'i':
        return {380, 2800, 3700, 0.35f, 0.25f};
    case 'o':
        return {600, 1000, 2900, 0.55f, 0.15f};
    case 'u':
        return {420, 900, 2800, 0.35f, 0.10f};
    case 'm':
        return {280, 1300, 2600, 0.10f, 0.05f};
    case 'n':
        return {300, 1700, 2700, 0.12f, 0.06f};
    default:
        return {700, 1400, 2900, 0.5f, 0.2f};
    }
}

Formants Lerp(const Formants& a, const Formants& b, double t) {
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    return {l(a.F1, b.F1), l(a.F2, b.F2), l(a.F3, b.F3), static_cast<float>(l(a.G2, b.G2)),
            static_cast<float>(l(a.G3, b.G3))};
}

float GlottalSource(double phase, double f0) {
    // Additive saw with a soft roll-off, band-limited below 9 kHz.
    const int harmonics = std::max(1, static_cast<int>(9000 / std::max(f0, 50.0)));
    double s = 0;
    for (int k = 1; k <= harmonics; ++k)
        s += std::sin(2 * Pi * k * phase) / std::pow(k, 1.1);
    return static_cast<float>(s * 0.5);
}

} // namespace

Buffer Voice(const std::vector<Syllable>& syllables, double vibratoHz, double vibratoDepth) {
    Buffer out;
    Rng rng(0x5eed1u);
    // Phase and clock outlive each syllable, so the glottal wave and vibrato carry on where they
    // stopped. Phase advances only in voiced samples; clock also runs through the onset, but not
    // the gap.
    double phase = 0, clock = 0;
    for (const Syllable& s : syllables) {
        Biquad f1, f2, f3;
        const int onset = Samples(s.Onset), voiced = Samples(s.Seconds);
        const Formants from = VowelFormants(s.From), to = VowelFormants(s.To);
        for (int i = 0; i < onset + voiced; ++i) {
            const bool isOnset = i < onset;
            const double u = isOnset ? 0 : static_cast<double>(i - onset) / std::max(1, voiced);
            // Eases the vowel glide so it lingers at both ends: u = 0.25 gives about 0.16. Pitch
            // follows plain u. During the onset u is 0, which holds the filters on the From vowel.
            const double eased = u * u * (3 - 2 * u);
            const Formants f = Lerp(from, to, eased);
            if (i % 32 == 0) {
                f1.BandPass(f.F1, 6);
                f2.BandPass(f.F2, 9);
                f3.BandPass(f.F3, 12);
            }
            float src;
            float env;
            if (isOnset) {
                src = rng.Bipolar() * 0.6f;
                // A half sine brings the consonant up from 0 and back down, meeting the voiced
                // envelope that also starts at 0, so the join does not click.
                env = static_cast<float>(std::sin(Pi * i / std::max(1, onset))) * 0.5f;
            } else {
                const double f0 = (s.PitchStart + (s.PitchEnd - s.PitchStart) * u) *
                                  (1 + vibratoDepth * std::sin(2 * Pi * vibratoHz * clock));
                phase += f0 / Rate;
                src = GlottalSource(phase, f0) * (1 - s.Breath) + rng.Bipolar() * s.Breath;
                const double t = static_cast<double>(i - onset) / Rate;
                env = Adsr(t, 0.025, 0.05, 0.85, 0.06, s.Seconds);
            }
            const float y = f1.Process(src) + f.G2 * f2.Process(src) + f.G3 * f3.Process(src);
            out.push_back(y * env * s.Gain);
            clock += 1.0 / Rate;
        }
        out.insert(out.end(), Samples(s.Gap), 0.0f);
    }
    return out;
}

void Mix(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
    const size_t at = static_cast<size_t>(std::max(0, Samples(atSeconds)));
    // Growing with zeros keeps the whole of src, even when it starts past the end of dst.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[at + i] += src[i] * gain;
}

void MixWrap(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
    if (dst.empty()) return;
    const long n = static_cast<long>(dst.size());
    long at = Samples(atSeconds) % n;
    // The C++ remainder keeps the sign: with n = 100, -5 stays -5 and becomes 95 here. A src
    // longer than dst wraps repeatedly and overlaps itself, while the length of dst never changes.
    if (at < 0) at += n;
    for (size_t i = 0; i < src.size(); ++i)
        dst[(at + static_cast<long>(i)) % n] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b)
        m = std::max(m, std::fabs(v));
    // Leaves a silent buffer as it is instead of dividing by zero.
    if (m > 1e-9f) Gain(b, peak / m);
}

void Gain(Buffer& b, float g) {
    for (float& v : b)
        v *= g;
}

void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    // Capping at the buffer size keeps both fades in range. In a short buffer they may overlap,
    // and their gains then multiply.
    const size_t in = std::min(b.size(), static_cast<size_t>(Samples(inSeconds)));
    const size_t out = std::min(b.size(), static_cast<size_t>(Samples(outSeconds)));
    for (size_t i = 0; i < in; ++i)
        b[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Needs at least loopSamples samples in longer, plus fadeSamples more for a full fade, and
// fadeSamples no greater than loopSamples. At i = 0 the result is longer[loopSamples], the sample
// that follows the loop's last one, so playback runs on across the seam.
Buffer MakeLoop(const Buffer& longer, int loopSamples, int fadeSamples) {
    Buffer loop(longer.begin(), longer.begin() + loopSamples);
    for (int i = 0; i < fadeSamples && loopSamples + i < static_cast<int>(longer.size()); ++i) {
        // Equal-power cross-fade: the start of the loop takes over from what follows its end.
        const double w = static_cast<double>(i) / fadeSamples;
        const float a = static_cast<float>(std::sin(0.5 * Pi * w)),
                    c = static_cast<float>(std::cos(0.5 * Pi * w));
        loop[i] = longer[i] * a + longer[loopSamples + i] * c;
    }
    return loop;
}

void SoftClip(Buffer& b, float drive) {
    // Scales the curve so that an input of 1 comes out as 1. With drive 1.2, 0.5 rises to about
    // 0.64, so quiet parts get louder relative to peaks. Drive must not be 0.
    const float norm = std::tanh(drive);
    for (float& v : b)
        v = std::tanh(v * drive) / norm;
}

void LowPassAll(Buffer& b, double hz) {
    Biquad f;
    // A q of 0.707 keeps the pass band flat, with no bump at the cutoff. The filter starts from
    // rest, so the start of the buffer does not carry on from its end.
    f.LowPass(hz, 0.707);
    for (float& v : b)
        v = f.Process(v);
}

void HighPassAll(Buffer& b, double hz) {
    Biquad f;
    f.HighPass(hz, 0.707);
    for (float& v : b)
        v = f.Process(v);
}

} // namespace snd
