// Interface and factory sounds, the studio logo sequence, jingles and the three paint-tool loops.
#include "Clips.h"

#include <cmath>

namespace snd {

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
// Fractional notes work too.
double Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

namespace {

// A quiet copy one octave up, fading twice as fast, brightens the attack and leaves the tail
// plain.
Buffer Blip(double f0, double f1, double seconds, double tau) {
    Buffer b = Chirp(seconds, f0, f1, Sine, tau);
    Mix(b, Chirp(seconds, f0 * 2, f1 * 2, Sine, tau * 0.5), 0, 0.2f);
    return b;
}

// Each note is a bell with a softer pluck under it, started step seconds after the one before.
// Bells last five times tau, so a step of 0.08 with tau 0.18 lets notes ring 0.9 s into each
// other. An empty list gives an empty buffer.
Buffer Chime(const std::vector<int>& notes, double step, double tau, float gain = 1) {
    Buffer b;
    for (size_t i = 0; i < notes.size(); ++i) {
        Mix(b, Bell(Note(notes[i]), tau * 5, 2.0, 1.2, tau), step * i, gain);
        Mix(b, Pluck(Note(notes[i]), tau * 4, 600 + static_cast<uint32_t>(i), 0.7f), step * i, gain * 0.3f);
    }
    return b;
}

Buffer CoinMagic() {
    Buffer b = Chime({83, 88}, 0.08, 0.18);
    Rng rng(601);
    // Six random high bells, from 0.12 to 0.42 s, sparkle over the two ringing notes; the fixed
    // seed keeps them the same each time.
    for (int i = 0; i < 6; ++i)
        Mix(b, Bell(rng.Range(2500, 4200), 0.25, 3.0, 0.5, 0.04), 0.12 + 0.06 * i, 0.25f);
    return b;
}

Buffer SceneEnd() {
    // The notes climb at 0, 0.13, 0.26 and 0.39 s, then all four sound together at 0.55 s with a
    // longer decay and a thud beneath.
    Buffer b = Chime({72, 76, 79, 84}, 0.13, 0.15);
    for (int n : {72, 76, 79, 84})
        Mix(b, Bell(Note(n), 2.0, 2.0, 1.0, 0.5), 0.55, 0.35f);
    Mix(b, Thud(0.3, 110, 55, 0.08), 0.55, 0.5f);
    return b;
}

Buffer TouchBlinking() {
    return Chime({84, 86, 88, 91, 93}, 0.05, 0.06, 0.7f);
}

Buffer CardFlip() {
    auto flap = [](uint32_t seed) {
        return Noise(
            0.08, seed, [](double t) { return 2000 + 8000 * t; }, 1.2,
            [](double t) { return Perc(t, 0.004, 0.02); });
    };
    // The same sweep is played twice, 70 ms apart, with different seeds so that the second flap is
    // not an exact echo.
    Buffer b = flap(610);
    Mix(b, flap(611), 0.07, 0.7f);
    return b;
}

Buffer ConfirmStudio() {
    Buffer b = Thud(0.2, 200, 100, 0.04);
    Mix(b, Chime({79, 84}, 0.08, 0.12), 0.03, 0.8f);
    return b;
}

Buffer StickerPullOff() {
    // The square wave chops the noise into a ripping sound. With it swinging between -1 and 1, the
    // factor moves between 0.2 and 1, so the noise dips without ever cutting out.
    Buffer b = Noise(
        0.32, 620, [](double t) { return 700 + 6000 * t; }, 1.5,
        [](double t) { return Adsr(t, 0.01, 0.05, 0.8, 0.08, 0.32) * (0.6f + 0.4f * Square(t * 90)); });
    return b;
}

Buffer StickerPullUp() {
    Buffer b = Noise(
        0.06, 621, [](double) { return 600.0; }, 0.7, [](double t) { return Perc(t, 0.001, 0.012); });
    Mix(b, Blip(400, 900, 0.12, 0.04), 0.02, 0.6f);
    return b;
}

Buffer ButtonPress() {
    Buffer b = Click(0.02, 2500, 630);
    Mix(b, Blip(700, 820, 0.1, 0.03), 0, 0.8f);
    return b;
}

Buffer PressInStudio() {
    Buffer b = Click(0.02, 1800, 631);
    Mix(b, Thud(0.1, 240, 150, 0.03), 0, 0.5f);
    // With a single note the step has no effect, hence 0.
    Mix(b, Chime({84}, 0.0, 0.08), 0.02, 0.5f);
    return b;
}

Buffer Horn(double seconds, double f) {
    // The second sawtooth runs at 1.26 times the pitch, close to a major third, so a 330 Hz horn
    // also sounds at about 416 Hz.
    Buffer b = Tone(
        seconds, [=](double) { return f; }, [](double p) { return 0.5f * Saw(p) + 0.5f * Saw(p * 1.26); },
        [=](double t) { return Adsr(t, 0.01, 0.03, 0.85, 0.03, seconds); });
    LowPassAll(b, 1500);
    return b;
}

Buffer OldCarHorn() {
    // "A-oo-ga": the filter opens and closes while the pitch sags.
    Buffer src = Tone(
        1.0, [](double t) { return 250 - 30 * t; }, Saw,
        [](double t) { return Adsr(t, 0.03, 0.1, 0.9, 0.1, 1.0); });
    // The filter keeps state from sample to sample, so one instance has to process the whole tone
    // in order.
    Biquad f;
    Buffer b(src.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Retuning every 32 samples is frequent enough for a smooth sweep and cheaper than doing
        // it each sample. Index 0 qualifies, so the filter is set before its first use. The centre
        // goes from 500 to 1800 Hz at 0.375 s and is back at 500 from 0.75 s on.
        if (i % 32 == 0) f.BandPass(500 + 1300 * std::sin(Pi * std::min(1.0, t / 0.75)), 2.5);
        b[i] = f.Process(src[i]) * 2;
    }
    return b;
}

Buffer TruckSelect() {
    Buffer b = Horn(0.14, 330);
    // The first horn ends at 0.14 s, which leaves 60 ms of silence before the second, longer one.
    Mix(b, Horn(0.22, 330), 0.2);
    return b;
}

Buffer IndexTruckPress() {
    Buffer b = TruckSelect();
    // The engine starts at 0.25 s, under the second horn, and its strength reaches zero after its
    // 0.6 s.
    Mix(b,
        EngineFirings(
            0.6, [](double t) { return 50 + 120 * t; },
            [](double t) { return static_cast<float>(0.6 * (1 - t / 0.6)); }, 640),
        0.25, 0.7f);
    return b;
}

Buffer SprayLogo() {
    Buffer b;
    // Three rattles at 0, 0.07 and 0.14 s come before the hiss that starts at 0.25 s.
    for (int i = 0; i < 3; ++i)
        Mix(b, Click(0.02, 3500, 650 + i), 0.07 * i, 0.5f);
    Mix(b,
        Noise(
            0.7, 655, [](double) { return 6500.0; }, 0.6,
            [](double t) { return Adsr(t, 0.03, 0.1, 0.8, 0.2, 0.7); }),
        0.25);
    return b;
}

Buffer TruckOff() {
    // The rate rises from 60 to 150 firings a second within 0.4 s and stays there, while the
    // strength decays, as if the truck were driving away.
    Buffer b = EngineFirings(
        1.3, [](double t) { return 60 + 90 * std::min(1.0, t / 0.4); },
        [](double t) { return static_cast<float>(std::min(1.0, t / 0.05) * std::exp(-t / 0.45)); }, 660);
    Mix(b,
        Noise(
            1.3, 661, [](double t) { return 1800 - 1000 * t; }, 1.0,
            [](double t) { return 0.3f * Perc(t, 0.2, 0.4); }),
        0);
    return b;
}

Buffer PlomvyWater() {
    Buffer b = Chirp(0.12, 420, 1500, Sine, 0.04);
    Mix(b,
        Noise(
            0.2, 670, [](double) { return 3000.0; }, 0.8,
            [](double t) { return 0.3f * Perc(t, 0.002, 0.04); }),
        0.03);
    return b;
}

Buffer PlomvyIdea() {
    Buffer b = Chime({91}, 0, 0.35);
    // Three short, quiet notes at 0.05, 0.1 and 0.15 s decorate the long first one.
    Mix(b, Chime({96, 98, 103}, 0.05, 0.05, 0.4f), 0.05);
    return b;
}

// Pick wobbleHz so that it completes whole cycles in 2 s, or the waver jumps at the seam. The
// rates in use, 2.5, 1.5 and 4, give 5, 3 and 8 cycles.
Buffer PaintLoop(double centre, double q, double wobbleHz, float grain, uint32_t seed) {
    return Looped(2.0, [=](double s) {
        Buffer b = Noise(
            s, seed, [=](double t) { return centre * (1 + 0.15 * std::sin(2 * Pi * wobbleHz * t)); }, q,
            [=](double t) { return 0.5f + 0.3f * static_cast<float>(std::sin(2 * Pi * wobbleHz * t)); });
        // Grain adds scratchy clicks at random gaps of 15 to 50 ms; at zero the loop is smooth
        // noise.
        if (grain > 0) {
            Rng rng(seed + 1);
            for (double t = 0; t < s; t += rng.Range(0.015f, 0.05f))
                Mix(b, Click(0.01, centre * 1.5, seed + 2 + static_cast<uint32_t>(t * 1000)), t,
                    grain * rng.Uniform01());
        }
        // A click near the end can outlast the noise, so the buffer is cut to the length Looped
        // asked for.
        b.resize(Samples(s));
        return b;
    });
}

} // namespace

// The paths become file names and also feed ClipSerial. Spellings such as "touch_clolor" and
// "spary_logo" are therefore part of the clip's identity, and correcting one renames the output.
void AddInterfaceClips(ClipList& clips) {
    clips.push_back({"Audios/coin_magic", false, 0.7f, CoinMagic});
    clips.push_back({"Audios/scene_end", false, 0.75f, SceneEnd});
    clips.push_back({"Audios/touch_blinking", false, 0.6f, TouchBlinking});
    clips.push_back({"Audios/card_flip", false, 0.6f, CardFlip});
    clips.push_back({"Audios/confirm_studio", false, 0.7f, ConfirmStudio});
    clips.push_back({"Audios/sticker_pulloff", false, 0.6f, StickerPullOff});
    clips.push_back({"Audios/sticker_pullup", false, 0.7f, StickerPullUp});
    clips.push_back({"Audios/touch_press", false, 0.6f, [] { return Blip(480, 950, 0.1, 0.03); }});
    clips.push_back({"Audios/touch_clolor", false, 0.6f, [] { return Blip(900, 520, 0.14, 0.04); }});
    clips.push_back({"Audios/press_instudio", false, 0.7f, PressInStudio});
    clips.push_back({"Audios/delete_confirm", false, 0.6f, [] {
                         Buffer b = Blip(600, 1200, 0.1, 0.04);
                         Mix(b, Blip(900, 1600, 0.1, 0.04), 0.07, 0.7f);
                         return b;
                     }});
    clips.push_back({"Audios/button_press", false, 0.6f, ButtonPress});
    clips.push_back({"Audios/index_truck_press", false, 0.75f, IndexTruckPress});
    clips.push_back({"Audios/plomvy_idea", false, 0.7f, PlomvyIdea});
    clips.push_back({"Audios/plomvy_water", false, 0.7f, PlomvyWater});
    clips.push_back({"Audios/plomvy_new_brand", false, 0.75f, [] {
                         // The run starts its notes at 0, 0.1, 0.2 and 0.3 s, and the upper three
                         // return as a held chord at 0.4 s.
                         Buffer b = Chime({67, 72, 76, 79}, 0.1, 0.2);
                         for (int n : {72, 76, 79})
                             Mix(b, Bell(Note(n), 1.0, 2.0, 0.8, 0.35), 0.4, 0.3f);
                         return b;
                     }});
    clips.push_back({"Audios/plomvy_end", false, 0.7f, [] { return Chime({79, 84}, 0.15, 0.3); }});
    clips.push_back({"Audios/truck_select", false, 0.7f, TruckSelect});
    clips.push_back({"Audios/spary_logo", false, 0.6f, SprayLogo});
    clips.push_back({"Audios/old_car", false, 0.7f, OldCarHorn});
    clips.push_back({"Audios/truck_off", false, 0.75f, TruckOff});
    clips.push_back({"Area Paint/pencil", true, 0.45f, [] { return PaintLoop(4200, 1.0, 2.5, 0.5f, 680); }});
    clips.push_back({"Area Paint/brush", true, 0.4f, [] { return PaintLoop(1400, 0.7, 1.5, 0.0f, 690); }});
    clips.push_back({"Area Paint/spray", true, 0.4f, [] { return PaintLoop(6500, 0.6, 4.0, 0.0f, 700); }});
}

} // namespace snd
