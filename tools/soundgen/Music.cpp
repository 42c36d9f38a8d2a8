// Music loops: sections of four bars of melody, bass, chords and drums, long enough (at least
// MinLoopSeconds) and varied enough (a second tune, a bridge on other chords, a quiet part with
// another lead) that a parent hears the loop come round less than once a minute. Rendered around a
// circular buffer so the end runs into the start without a seam.
#include "Clips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace snd {
namespace {

enum class Lead { Marimba, Square, Pluck, Bell };

struct Song {
    std::string Path;
    double Bpm;
    int Key;                   ///< MIDI note of the tonic, octave 4
    std::array<int, 4> Chords; ///< scale degrees 0..6, one chord a bar
    Lead Instrument;
    uint32_t Seed;
    bool Swing = false;
};

/// One four-bar part of a tune: its chords, its lead, its melody's seed, and how much drumming.
struct Section {
    std::array<int, 4> Chords;
    Lead Instrument;
    uint32_t Seed;
    bool Kick = true;
    bool Snare = true;
};

constexpr double MinLoopSeconds = 46;

constexpr int Scale[7] = {0, 2, 4, 5, 7, 9, 11};

/// MIDI note of scale step s (any integer) above the key.
int StepNote(int key, int s) {
    const int octave = (s >= 0) ? s / 7 : -((-s + 6) / 7);
    return key + 12 * octave + Scale[s - 7 * octave];
}

bool InChord(int step, int chord) {
    const int d = ((step - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

struct MelodyNote {
    int Step;   ///< scale step above the key (melody octave added later)
    int Start;  ///< in eighths from the start of the loop
    int Length; ///< in eighths
};

const std::vector<std::vector<int>> Rhythms = {
    {2, 2, 2, 2},    {1, 1, 2, 2, 2},    {2, 1, 1, 2, 2}, {3, 1, 2, 2},
    {2, 2, 1, 1, 2}, {1, 1, 1, 1, 2, 2}, {3, 3, 2},
};

std::vector<MelodyNote> Compose(const Section& song) {
    Rng rng(song.Seed);
    std::vector<MelodyNote> notes;
    int step = song.Chords[0] + 7;
    std::vector<int> motif = Rhythms[rng.NextU32() % Rhythms.size()];
    std::vector<int> firstBarSteps;
    for (int bar = 0; bar < 4; ++bar) {
        const int chord = song.Chords[bar];
        std::vector<int> rhythm = (bar == 2) ? motif : Rhythms[rng.NextU32() % Rhythms.size()];
        if (bar == 0) rhythm = motif;
        if (bar == 3) rhythm = {2, 2, 4};
        int at = bar * 8;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            if (bar == 2 && i < firstBarSteps.size()) {
                // The third bar echoes the first, moved to its own chord: a tune a child can hum.
                step = std::clamp(firstBarSteps[i] + (song.Chords[2] - song.Chords[0]), 4, 13);
            } else if (bar == 3 && i + 1 == rhythm.size()) {
                step = 7; // home on the tonic
            } else {
                int move = static_cast<int>(rng.NextU32() % 5) - 2;
                if (move == 0) move = 1;
                int next = step + move;
                const bool strong = (at % 2) == 0;
                if (strong && !InChord(next, chord)) next += (rng.Uniform01() < 0.5f) ? 1 : -1;
                if (next < 4) next += 2;
                if (next > 13) next -= 2;
                step = next;
            }
            if (bar == 0) firstBarSteps.push_back(step);
            notes.push_back({step, at, rhythm[i]});
            at += rhythm[i];
        }
    }
    return notes;
}

Buffer LeadNote(Lead kind, double f, double seconds, uint32_t seed) {
    switch (kind) {
    case Lead::Marimba: {
        Buffer b = Tone(
            seconds + 0.3, [=](double) { return f; }, Sine, [](double t) { return Perc(t, 0.002, 0.28); });
        Mix(b,
            Tone(
                0.2, [=](double) { return f * 4; }, Sine, [](double t) { return Perc(t, 0.001, 0.03); }),
            0, 0.3f);
        return b;
    }
    case Lead::Square: {
        Buffer b = Tone(
            seconds,
            [=](double t) { return f * (1 + 0.006 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t * 4)); },
            [](double p) { return 0.6f * Square(p, 0.3); },
            [=](double t) { return Adsr(t, 0.01, 0.08, 0.6, 0.06, seconds); });
        LowPassAll(b, 2600);
        return b;
    }
    case Lead::Pluck:
        return Pluck(f, seconds + 0.4, seed, 0.75f);
    case Lead::Bell:
        return Bell(f, seconds + 0.6, 3.0, 1.5, 0.35);
    }
    return {};
}

Buffer Kick() {
    Buffer b = Chirp(0.25, 150, 45, Sine, 0.12);
    Mix(b, Click(0.01, 2000, 901), 0, 0.3f);
    return b;
}

Buffer Snare(uint32_t seed) {
    Buffer b = Noise(
        0.2, seed, [](double) { return 1900.0; }, 0.7, [](double t) { return Perc(t, 0.001, 0.06); });
    Mix(b,
        Tone(
            0.1, [](double) { return 190.0; }, Triangle, [](double t) { return Perc(t, 0.001, 0.04); }),
        0, 0.5f);
    return b;
}

Buffer Hat(uint32_t seed, double tau) {
    return Noise(
        0.08, seed, [](double) { return 8500.0; }, 0.9, [=](double t) { return Perc(t, 0.0005, tau); });
}

std::vector<int> Triad(int key, int degree) {
    return {StepNote(key, degree), StepNote(key, degree + 2), StepNote(key, degree + 4)};
}

Lead OtherLead(Lead lead) {
    switch (lead) {
    case Lead::Marimba:
        return Lead::Bell;
    case Lead::Square:
        return Lead::Marimba;
    case Lead::Pluck:
        return Lead::Marimba;
    case Lead::Bell:
        return Lead::Pluck;
    }
    return lead;
}

/// The tune's form: the main tune, its answer, a bridge on the chords turned round, a quiet part
/// without kick and snare, then round again with new melodies, until the loop is long enough.
std::vector<Section> Form(const Song& song) {
    const std::array<int, 4>& a = song.Chords;
    const std::array<int, 4> bridge = {a[2], a[3], a[1], a[0] == a[3] ? 4 : a[3]};
    const Lead lead = song.Instrument, other = OtherLead(song.Instrument);
    const uint32_t s = song.Seed;
    const std::vector<Section> cycle = {
        {a, lead, s},
        {a, lead, s + 101},
        {bridge, other, s + 202},
        {a, lead, s},
        {a, Lead::Pluck, s + 303, false, false},
        {bridge, other, s + 404, true, false},
        {a, lead, s + 101},
        {a, other, s + 505},
    };
    const double sectionSeconds = 32 * 30.0 / song.Bpm;
    const auto count = static_cast<size_t>(std::ceil(MinLoopSeconds / sectionSeconds));
    std::vector<Section> form;
    for (size_t i = 0; i < count; ++i)
        form.push_back(cycle[i % cycle.size()]);
    // The last part is the main tune, which ends at home on the tonic and leads into the first.
    form.back() = {a, lead, s};
    return form;
}

/// Mixes one section into `out`, `offset` eighths from the start of the loop.
void RenderSection(Buffer& out, const Song& song, const Section& part, int offset, uint32_t& seed) {
    const double eighth = 30.0 / song.Bpm;
    auto at = [&](double eighths) {
        // A light swing pushes every off-beat eighth a little late.
        const double whole = std::floor(eighths);
        const bool off = static_cast<int>(whole) % 2 == 1;
        return (offset + eighths + (song.Swing && off ? 0.18 : 0.0)) * eighth;
    };
    // Melody, an octave above the key.
    for (const MelodyNote& n : Compose(part)) {
        const double f = Note(StepNote(song.Key + 12, n.Step - 7) + 0.0);
        MixWrap(out, LeadNote(part.Instrument, f, n.Length * eighth * 0.9, ++seed), at(n.Start), 0.4f);
    }
    for (int bar = 0; bar < 4; ++bar) {
        const std::vector<int> chord = Triad(song.Key, part.Chords[bar]);
        const int base = bar * 8;
        // Bass: root on the beat, fifth on beat three, a walk-up note at the bar's end.
        const int root = chord[0] - 24, fifth = chord[2] - 24;
        const int bass[4] = {root, root + 12, fifth, root + 12};
        for (int beat = 0; beat < 4; ++beat) {
            Buffer b = Tone(
                eighth * 1.6, [=](double) { return Note(bass[beat]); },
                [](double p) { return Triangle(p) * 0.8f + Sine(p) * 0.2f; },
                [=](double t) { return Adsr(t, 0.005, 0.1, 0.6, 0.05, eighth * 1.6); });
            MixWrap(out, b, at(base + beat * 2), 0.42f);
        }
        // Chords: ukulele-like strums on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            for (size_t i = 0; i < chord.size(); ++i)
                MixWrap(out, Pluck(Note(chord[i]), eighth * 1.5, ++seed, 0.4f),
                        at(base + beat * 2 + 1) + 0.012 * i, 0.13f);
        }
        // Drums.
        for (int e = 0; e < 8; ++e) {
            if (part.Kick && (e == 0 || e == 4 || (e == 7 && bar == 3)))
                MixWrap(out, Kick(), at(base + e), 0.34f);
            if (part.Snare && (e == 2 || e == 6)) MixWrap(out, Snare(910 + bar * 8 + e), at(base + e), 0.2f);
            MixWrap(out, Hat(930 + bar * 8 + e, e % 2 ? 0.015 : 0.03), at(base + e), 0.12f);
        }
    }
}

Buffer Render(const Song& song) {
    const double eighth = 30.0 / song.Bpm;
    const std::vector<Section> form = Form(song);
    Buffer out(Samples(eighth * 32 * static_cast<double>(form.size())), 0.0f);
    uint32_t seed = song.Seed * 31;
    for (size_t i = 0; i < form.size(); ++i)
        RenderSection(out, song, form[i], static_cast<int>(i) * 32, seed);
    // The high-pass runs over the loop twice and keeps the second pass, so its state at the
    // start is the state the end leaves: no step at the seam.
    Biquad hp;
    hp.HighPass(35, 0.707);
    for (float v : out)
        hp.Process(v);
    for (float& v : out)
        v = hp.Process(v);
    SoftClip(out, 1.2f);
    return out;
}

} // namespace

void AddMusicClips(ClipList& clips) {
    const std::vector<Song> songs = {
        {"Audios/kids_good_time_1loop.mp3", 124, 60, {0, 4, 5, 3}, Lead::Marimba, 1001},
        {"Audios/kids_good_time_2loop", 116, 65, {0, 5, 3, 4}, Lead::Pluck, 1002, true},
        {"Audios/kids_good_time_3loop.mp3", 132, 67, {0, 3, 4, 0}, Lead::Square, 1003},
        {"Audios/kids_good_time_4loop.mp3", 120, 62, {5, 3, 0, 4}, Lead::Bell, 1004},
        {"Audios/kids_good_time_34loop", 110, 58, {0, 3, 1, 4}, Lead::Marimba, 1005, true},
        {"Audios/90_loop4_kids-having-a-good-time_0014", 90, 63, {0, 5, 1, 4}, Lead::Pluck, 1006, true},
        {"Audios/index_loop5_kids-having-a-good-time", 126, 60, {0, 3, 0, 4}, Lead::Bell, 1007},
    };
    for (const Song& song : songs)
        clips.push_back({song.Path, true, 0.7f, [song] { return Render(song); }});
}

} // namespace snd
