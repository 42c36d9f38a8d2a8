// The driver's friendly babble for each mood and the studio's "a-ha": formant vowels, not beeps.
#include "Clips.h"

#include <cmath>

namespace snd {
namespace {

// Arguments are positional and the defaults start at onset, so a call that sets breath must spell
// out onset and gap as well, as Snore does.
Syllable S(char from, char to, double seconds, double p0, double p1, double onset = 0, double gap = 0.03,
           float breath = 0.05f, float gain = 1) {
    Syllable s;
    s.From = from;
    s.To = to;
    s.Seconds = seconds;
    s.PitchStart = p0;
    s.PitchEnd = p1;
    s.Onset = onset;
    s.Gap = gap;
    s.Breath = breath;
    s.Gain = gain;
    return s;
}

Buffer Laugh() {
    std::vector<Syllable> v;
    // Each pass starts and ends 25 lower than the one before: 520 to 480 first, 420 to 380 last.
    // The closing syllable picks up at 420 and sinks to 360, so the laugh runs down without a
    // jump.
    for (int i = 0; i < 5; ++i)
        v.push_back(S('a', 'a', 0.09, 520 - 25 * i, 480 - 25 * i, 0.035, 0.04));
    v.push_back(S('a', 'e', 0.25, 420, 360, 0.04, 0.02));
    return Voice(v, 6, 0.03);
}

Buffer Giggle() {
    std::vector<Syllable> v;
    // The start pitch alternates 640, 660, 640, 660 while the end stays at 620, which gives the
    // giggle its wobble.
    for (int i = 0; i < 4; ++i)
        v.push_back(S('i', 'i', 0.07, 640 + 20 * (i % 2), 620, 0.03, 0.035, 0.1f));
    v.push_back(S('i', 'e', 0.2, 660, 560, 0.03));
    return Voice(v);
}

Buffer Snore() {
    // A breathy in-breath, then a low hum out, twice.
    std::vector<Syllable> v = {S('o', 'a', 0.5, 150, 140, 0.45, 0.15, 0.6f, 0.6f),
                               S('m', 'm', 0.6, 190, 170, 0.0, 0.25, 0.35f, 0.8f),
                               S('o', 'a', 0.5, 150, 140, 0.45, 0.15, 0.6f, 0.6f),
                               S('m', 'm', 0.6, 185, 165, 0.0, 0.05, 0.35f, 0.8f)};
    return Voice(v, 2, 0.01);
}

Buffer Wind() {
    // The first vowel ends at 470 with no gap and the second starts there, so the two join as one
    // rising and falling call.
    Buffer b = Voice({S('u', 'o', 0.35, 380, 470, 0.03, 0.0), S('o', 'a', 0.55, 470, 400, 0, 0.05)}, 8, 0.07);
    // The noise lasts 1.0 s to cover the voice's 0.95 s. Its sine moves between 200 and 1600, one
    // and a half swings over the clip.
    Mix(b,
        Noise(
            1.0, 501, [](double t) { return 900 + 700 * std::sin(2 * Pi * 1.5 * t); }, 0.9,
            [](double t) { return 0.2f * Adsr(t, 0.2, 0.2, 0.8, 0.4, 1.0); }),
        0);
    return b;
}

Buffer Alalolo() {
    // "a-la-lo-lo", sung; the loop is exactly one phrase with its rest, so it repeats cleanly.
    const double loop = 2.4;
    Buffer b(Samples(loop), 0.0f);
    // Pitches step through 440, 523 and 587, then glide from 523 back to 440, so the phrase ends
    // on the note the next repeat starts with.
    Buffer phrase = Voice({S('a', 'a', 0.22, 440, 440, 0, 0.0), S('u', 'a', 0.24, 523, 523, 0, 0.02),
                           S('u', 'o', 0.26, 587, 587, 0, 0.02), S('u', 'o', 0.45, 523, 440, 0, 0.05)},
                          5.5, 0.025);
    MixWrap(b, phrase, 0.05);
    Buffer hum(Samples(loop), 0.0f);
    // The hum starts at 1.75 s and lasts 0.4 s, which leaves about a quarter second of rest before
    // the loop restarts.
    Buffer tail = Voice({S('m', 'm', 0.4, 330, 350, 0, 0.0, 0.1f, 0.5f)});
    MixWrap(hum, tail, 1.75);
    Mix(b, hum, 0);
    // Holds the length at exactly one loop whatever the mixing did to the buffer; extra samples
    // would delay each repeat.
    b.resize(Samples(loop));
    return b;
}

} // namespace

void AddVoiceClips(ClipList& clips) {
    // Returns a generator, so nothing is synthesised until it is called. The inner lambda copies v
    // because the parameter is gone by then.
    const auto voice = [](std::vector<Syllable> v) { return [v] { return Voice(v); }; };
    clips.push_back({"Audios/driver_default", false, 0.7f, voice({S('a', 'i', 0.3, 420, 520, 0.05)})});
    clips.push_back({"Audios/driver_drive", false, 0.7f,
                     voice({S('u', 'o', 0.25, 300, 360, 0, 0.0, 0.15f), S('o', 'u', 0.35, 380, 300)})});
    clips.push_back({"Audios/driver_surprise", false, 0.75f,
                     voice({S('u', 'o', 0.1, 400, 470, 0, 0.0), S('o', 'o', 0.32, 560, 400)})});
    clips.push_back({"Audios/driver_happy", false, 0.75f,
                     voice({S('i', 'a', 0.14, 420, 500, 0, 0.0), S('a', 'i', 0.36, 540, 680)})});
    clips.push_back({"Audios/driver_laugh", false, 0.75f, Laugh});
    clips.push_back({"Audios/driver_wind", false, 0.7f, Wind});
    clips.push_back({"Audios/driver_ao", false, 0.75f,
                     voice({S('a', 'a', 0.12, 520, 580, 0, 0.0), S('o', 'u', 0.32, 560, 340)})});
    clips.push_back({"Audios/driver_sleep", false, 0.6f, Snore});
    clips.push_back(
        {"Audios/driver_doubt", false, 0.7f,
         voice({S('m', 'm', 0.3, 320, 300, 0, 0.04, 0.1f), S('m', 'e', 0.32, 300, 480, 0, 0.03, 0.1f)})});
    clips.push_back({"Audios/driver_at", false, 0.75f, Giggle});
    clips.push_back({"Audios/alalolo", true, 0.7f, Alalolo});
    // The leap from 420 to 540 between the syllables makes the "a-ha".
    clips.push_back({"Audios/plomvy_aha", false, 0.8f,
                     voice({S('a', 'a', 0.15, 380, 420, 0, 0.06), S('a', 'a', 0.35, 540, 620, 0.07)})});
}

} // namespace snd
