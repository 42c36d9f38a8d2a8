#pragma once
// The clip table: every sound the game names, with the function that makes it.
#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace snd {

struct Clip {
    std::string Path;  ///< resource path below content/, without the ".wav"
    bool Loop = false; ///< looping clips get a seamless seam instead of edge fades
    float Peak = 0.8f; ///< the clip is normalised to this peak
    std::function<Buffer()> Make;
};

using ClipList = std::vector<Clip>;

void AddCarClips(ClipList& clips);       // Effects.cpp: engine, brakes, hits, pops, bubbles, fireworks
void AddMechanismClips(ClipList& clips); // Mechanics.cpp: machines, chains, ropes, water, doors
void AddVoiceClips(ClipList& clips);     // Voices.cpp: the driver's moods and the studio's voice
void AddInterfaceClips(ClipList& clips); // Interface.cpp: buttons, factory, jingles, paint tools
void AddMusicClips(ClipList& clips);     // Music.cpp: the seamless music loops

/// Every clip of the game, in a fixed order.
ClipList AllClips();
/// Renders a clip the way it is stored: edge fades for one-shots, then normalised to its peak.
Buffer RenderClip(const Clip& clip);
/// The Ogg stream serial number of a clip, derived from its path so the output is repeatable.
int ClipSerial(const std::string& path);
/// Encoder quality of the stored clips (Ogg Vorbis VBR).
constexpr float OggQuality = 0.3f;

/// Helpers the clip files share.
Buffer Chirp(double seconds, double f0, double f1, float (*wave)(double), double tau);
Buffer Thud(double seconds, double f0, double f1, double tau);
Buffer Click(double seconds, double centre, uint32_t seed);
/// Renders gen(seconds) a little longer than the loop and cross-fades it into a seamless loop.
Buffer Looped(double seconds, const std::function<Buffer(double)>& gen);
Buffer WoodThump();
/// A cartoon engine: one short resonant burst per cylinder firing, at freq(t) firings a second.
Buffer EngineFirings(double seconds, const std::function<double(double)>& freq,
                     const std::function<float(double)>& amp, uint32_t seed);
/// Frequency of a MIDI note number.
double Note(double midi);

} // namespace snd
