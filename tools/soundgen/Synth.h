#pragma once
// The synthesizer's building blocks: buffers, deterministic noise, oscillators, envelopes,
// filters, a formant voice and mixing helpers. Every clip is a mono float buffer at Rate.
#include <cstdint>
#include <functional>
#include <vector>

namespace snd {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;
using Buffer = std::vector<float>;

int Samples(double seconds);

/// Deterministic xorshift noise so every run writes the same bytes.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_State(seed ? seed : 0x9e3779b9u) {}
    uint32_t NextU32();
    float Uniform01(); ///< [0, 1)
    float Bipolar();   ///< [-1, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform01(); }

private:
    uint32_t m_State;
};

// Oscillators take a phase in cycles.
float Sine(double phase);
float Triangle(double phase);
float Saw(double phase);
float Square(double phase, double duty = 0.5);

/// Attack-decay-sustain-release over a note of total length len (release inside len).
float Adsr(double t, double a, double d, double s, double r, double len);
/// Linear rise over a, then exponential fall with time constant tau.
float Perc(double t, double a, double tau);

/// One-pole low/high-pass.
class OnePole {
public:
    void SetCutoff(double hz);
    float Low(float x);
    float High(float x);

private:
    float m_A = 0.5f, m_Z = 0;
};

/// RBJ biquad: band-pass (constant peak gain) or low-pass.
class Biquad {
public:
    void BandPass(double hz, double q);
    void LowPass(double hz, double q);
    void HighPass(double hz, double q);
    float Process(float x);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    float m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    float m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

/// A tone of the given length: freq(t) in Hz, wave(phase) in [-1, 1], amp(t) as gain.
Buffer Tone(double seconds, const std::function<double(double)>& freq,
            const std::function<float(double)>& wave, const std::function<float(double)>& amp);
/// Noise shaped by amp(t), band-passed around centre(t) Hz with quality q (q <= 0: white).
Buffer Noise(double seconds, uint32_t seed, const std::function<double(double)>& centre, double q,
             const std::function<float(double)>& amp);
/// Plucked string (Karplus-Strong), deterministic for a seed.
Buffer Pluck(double freq, double seconds, uint32_t seed, float brightness = 0.5f);
/// FM bell: carrier c Hz, modulator ratio, index decaying with the amplitude.
Buffer Bell(double freq, double seconds, double ratio = 3.5, double index = 2.0, double tau = 0.4);

// One syllable of the friendly babble voice: a vowel glide with a pitch glide.
struct Syllable {
    char From = 'a', To = 'a'; ///< vowels a e i o u, plus 'm' (hum) and 'n'
    double Seconds = 0.2;
    double PitchStart = 320, PitchEnd = 320; ///< Hz
    float Gain = 1;
    float Breath = 0.05f; ///< share of noise in the source
    double Onset = 0;     ///< seconds of consonant noise (an 'h' or 'sh') before the vowel
    double Gap = 0.03;    ///< silence after it
};
/// Sings the syllables one after another: a glottal source through three formant filters.
Buffer Voice(const std::vector<Syllable>& syllables, double vibratoHz = 5.5, double vibratoDepth = 0.02);

// Mixing. Mix grows dst when src runs past its end; MixWrap wraps around (for seamless loops).
void Mix(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1);
void MixWrap(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1);
void Normalize(Buffer& b, float peak);
void Gain(Buffer& b, float g);
/// Short fades at both ends so a one-shot starts and stops without a click.
void FadeEdges(Buffer& b, double inSeconds = 0.002, double outSeconds = 0.01);
/// Turns a buffer longer than loopSamples into a seamless loop of exactly loopSamples,
/// cross-fading the tail past the loop end into the start.
Buffer MakeLoop(const Buffer& longer, int loopSamples, int fadeSamples);
/// Gentle soft clip that keeps peaks under 1.
void SoftClip(Buffer& b, float drive = 1.0f);
/// Low-pass (or high-pass) a whole buffer in place.
void LowPassAll(Buffer& b, double hz);
void HighPassAll(Buffer& b, double hz);

} // namespace snd
