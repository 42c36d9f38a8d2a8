// Machine, chain, rope, door and water sounds of the levels and the factory line.
#include "Clips.h"

#include <cmath>

namespace snd {
namespace {

/// Friction creak: impulses at rate(t) a second ringing a wooden or metal resonance.
Buffer Creak(double seconds, const std::function<double(double)>& rate, double resonance, uint32_t seed,
             const std::function<float(double)>& amp) {
    // Silence apart from single-sample impulses; the creaking tone comes entirely from the filters
    // below.
    Buffer pulses(Samples(seconds), 0.0f);
    Rng rng(seed);
    double t = 0;
    while (t < seconds) {
        const size_t i = static_cast<size_t>(Samples(t));
        // Samples(t) may land on the buffer's end when t is just under the full length, so the
        // index is checked.
        if (i < pulses.size()) pulses[i] = amp(t) * rng.Range(0.6f, 1.0f);
        // The floor of 1 keeps the step finite when the rate reaches zero. Jitter then varies each
        // gap by 15 percent: at 30 impulses a second, the gaps run from about 28 to 38 ms.
        t += 1.0 / std::max(1.0, rate(t)) * rng.Range(0.85f, 1.15f);
    }
    // Each resonance needs its own filter because both carry state between samples. For 480 Hz the
    // second rings at 1056 Hz, at half the weight of the first.
    Biquad a, b;
    a.BandPass(resonance, 12);
    b.BandPass(resonance * 2.2, 10);
    Buffer out(pulses.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 6 * a.Process(pulses[i]) + 3 * b.Process(pulses[i]);
    return out;
}

Buffer Clink(double f, double tau) {
    return Bell(f, tau * 5, 2.76, 1.2, tau);
}

Buffer Chain(uint32_t seed) {
    Rng rng(seed);
    Buffer b;
    // Gives 4 to 7 links as long as the draw stays below 1.
    const int links = 4 + static_cast<int>(rng.Uniform01() * 4);
    for (int i = 0; i < links; ++i) {
        // Links are spread over 0.35 s with up to 30 ms of jitter. Even seven links stand 50 ms
        // apart, so they keep their order.
        const double at = 0.02 + 0.35 * i / links + rng.Range(0, 0.03);
        Mix(b, Clink(rng.Range(2200, 4200), rng.Range(0.03f, 0.07f)), at, rng.Range(0.4f, 1.0f));
    }
    return b;
}

Buffer ChainBreak() {
    Buffer b = Clink(1500, 0.12);
    Mix(b, Click(0.03, 4000, 301), 0);
    Mix(b, Chain(302), 0.08, 0.7f);
    return b;
}

Buffer RopeCut() {
    // The noise brightens from 1200 to 2820 Hz while the blade cuts, and the snap falls at 0.16 s,
    // just before the noise ends.
    Buffer b = Noise(
        0.18, 311, [](double t) { return 1200 + 9000 * t; }, 1.5,
        [](double t) { return Adsr(t, 0.08, 0.05, 0.5, 0.05, 0.18); });
    Mix(b, Click(0.03, 2500, 312), 0.16, 1.0f);
    Mix(b, Thud(0.15, 220, 110, 0.04), 0.16, 0.5f);
    return b;
}

Buffer HandleTurn() {
    Buffer b;
    // Each ratchet step is a little higher than the last, with clicks rising from 2200 to 2950 Hz.
    // The closing thud at 0.36 s falls exactly where a seventh step would.
    for (int i = 0; i < 6; ++i) {
        Mix(b, Click(0.025, 2200 + 150 * i, 320 + i), 0.06 * i, 0.8f);
        Mix(b, Clink(1400 + 60 * i, 0.02), 0.06 * i, 0.3f);
    }
    Mix(b, Thud(0.2, 300, 150, 0.05), 0.36, 0.7f);
    return b;
}

Buffer PulleyMetal() {
    return Looped(1.6, [](double s) {
        Buffer b(Samples(s), 0.0f);
        for (double t = 0; t < s; t += 1.0 / 12)
            Mix(b, Click(0.02, 2600, 330 + static_cast<uint32_t>(t * 12)), t, 0.5f);
        // The squeak's pitch and loudness both complete two full swings in the 1.6 s loop, so they
        // line up at the seam. A different loop length needs matching rates.
        Buffer squeak = Tone(
            s, [](double t) { return 880 + 60 * std::sin(2 * Pi * 1.25 * t); }, Triangle,
            [](double t) { return 0.18f * static_cast<float>(std::pow(std::sin(Pi * 1.25 * t), 2)); });
        Mix(b, squeak, 0);
        Buffer hum = Tone(
            s, [](double) { return 75.0; }, Saw, [](double) { return 0.15f; });
        // The hum is filtered before it joins the mix, which leaves the clicks and the squeak
        // bright.
        LowPassAll(hum, 300);
        Mix(b, hum, 0);
        // The last click may run past the end, so the length is restored before Looped makes the
        // seam.
        b.resize(Samples(s));
        return b;
    });
}

Buffer RotateDown() {
    // The creak slows from 90 to 46 impulses a second, and the wooden thump lands at 0.5 s,
    // shortly before it stops.
    Buffer b = Creak(
        0.55, [](double t) { return 90 - 80 * t; }, 520, 340,
        [](double t) { return 1 - static_cast<float>(t); });
    Mix(b, WoodThump(), 0.5);
    return b;
}

Buffer BigCircle() {
    // The half sine lifts the noise from 500 to 3000 Hz at 0.65 s and brings it back, and the tone
    // below rises and falls in step, so the sweep passes by as one movement.
    Buffer b = Noise(
        1.3, 350, [](double t) { return 500 + 2500 * std::sin(Pi * t / 1.3); }, 1.4,
        [](double t) { return Adsr(t, 0.2, 0.2, 0.8, 0.4, 1.3); });
    Mix(b,
        Tone(
            1.3, [](double t) { return 300 + 500 * std::sin(Pi * t / 1.3); }, Triangle,
            [](double t) { return 0.3f * Adsr(t, 0.2, 0.2, 0.8, 0.4, 1.3); }),
        0);
    return b;
}

Buffer TrackLoop() {
    return Looped(1.0, [](double s) {
        // A 100 Hz tone and a 6 Hz tremolo both fit the 1 s loop in whole cycles, so neither
        // breaks at the seam.
        Buffer b = Tone(
            s, [](double) { return 100.0; }, [](double p) { return 0.6f * Saw(p) + 0.4f * Sine(2 * p); },
            [](double t) { return 0.5f * static_cast<float>(0.8 + 0.2 * std::sin(2 * Pi * 6 * t)); });
        LowPassAll(b, 700);
        Mix(b,
            Noise(
                s, 360, [](double) { return 300.0; }, 0.8, [](double) { return 0.25f; }),
            0);
        b.resize(Samples(s));
        return b;
    });
}

Buffer WaterRush(double s, uint32_t seed, float bubbles) {
    Buffer b = Noise(
        s, seed, [](double t) { return 500 + 150 * std::sin(2 * Pi * 0.7 * t); }, 0.7,
        [](double) { return 0.3f; });
    LowPassAll(b, 1200);
    Rng rng(seed + 1);
    // The bubble count grows with the length: 1 s at density 1 gives 18, and 0.5 s at 1.2 gives 10
    // after truncation.
    const int count = static_cast<int>(s * 18 * bubbles);
    for (int i = 0; i < count; ++i) {
        const double f = rng.Range(350, 1000);
        // Starting at least 0.07 s before the end leaves room for the 0.06 s chirp, so no bubble
        // is cut off. This needs s to be longer than 0.07.
        Mix(b, Chirp(0.06, f, f * 1.8, Sine, 0.02), rng.Range(0, static_cast<float>(s) - 0.07f),
            rng.Range(0.1f, 0.35f));
    }
    b.resize(Samples(s));
    return b;
}

Buffer SluicesClose() {
    Buffer b = Noise(
        0.9, 370, [](double) { return 250.0; }, 1.5,
        [](double t) { return 1.2f * Adsr(t, 0.1, 0.1, 0.8, 0.1, 0.9); });
    // The gates slide (rumble), meet with a clang, and the water behind them sloshes.
    Mix(b, Bell(180, 1.2, 2.41, 2.5, 0.35), 0.85, 0.55f);
    Mix(b, Thud(0.4, 90, 40, 0.12), 0.85);
    // Sets in at 0.9 s, when the sliding noise has ended, and continues under the ringing clang.
    Mix(b, WaterRush(1.0, 371, 1.0f), 0.9, 1.6f);
    return b;
}

Buffer WaterGrow() {
    return Looped(3.0, [](double s) { return WaterRush(s, 380, 1.0f); });
}

Buffer DoorOpen() {
    Buffer b = Click(0.03, 1800, 390);
    Gain(b, 0.3f); // the latch clicks softly, the hinge creak carries the sound
    // The hinge speeds up from 25 to 79 impulses a second over its 0.9 s.
    Mix(b,
        Creak(
            0.9, [](double t) { return 25 + 60 * t; }, 700, 391,
            [](double t) { return Adsr(t, 0.1, 0.2, 0.8, 0.2, 0.9); }),
        0.05);
    return b;
}

Buffer IronWheel(uint32_t seed) {
    Rng rng(seed);
    // Drawn once and used by both layers, so the whine stays 2.5 times above the creak: 400 Hz
    // pairs with 1000 Hz. The seed thus sets the wheel's pitch as well as its noise.
    const double res = rng.Range(380, 520);
    Buffer b = Creak(
        1.0, [](double t) { return 35 + 15 * std::sin(2 * Pi * t); }, res, seed,
        [](double t) { return Adsr(t, 0.05, 0.2, 0.7, 0.3, 1.0); });
    Mix(b,
        Tone(
            1.0, [=](double t) { return res * 2.5 * (1 + 0.04 * std::sin(2 * Pi * 3 * t)); }, Triangle,
            [](double t) { return 0.15f * Adsr(t, 0.2, 0.2, 0.7, 0.3, 1.0); }),
        0);
    return b;
}

Buffer Splash() {
    Buffer b = Noise(
        0.8, 400, [](double t) { return 2500 - 1500 * t; }, 0.6,
        [](double t) { return Perc(t, 0.005, 0.18); });
    Rng rng(401);
    // Eight rising bubbles are scattered between 0.1 and 0.6 s, while the splash noise dies down.
    for (int i = 0; i < 8; ++i) {
        const double f = rng.Range(600, 1400);
        Mix(b, Chirp(0.07, f, f * 1.7, Sine, 0.025), 0.1 + rng.Range(0, 0.5f), rng.Range(0.15f, 0.4f));
    }
    return b;
}

Buffer WaterEnter() {
    Buffer b = Noise(
        0.6, 410, [](double t) { return 900 - 700 * t; }, 0.9, [](double t) { return Perc(t, 0.01, 0.15); });
    Mix(b, Thud(0.3, 140, 60, 0.08), 0, 0.7f);
    Mix(b, WaterRush(0.5, 411, 1.2f), 0.12, 0.5f);
    return b;
}

Buffer FactoryPress() {
    Buffer b = Noise(
        0.12, 420, [](double) { return 5000.0; }, 0.8, [](double t) { return Perc(t, 0.002, 0.03); });
    // The stamp comes 40 ms after the air hiss begins, with thud and click together so that they
    // are heard as one hit.
    Mix(b, Thud(0.18, 260, 120, 0.04), 0.04);
    Mix(b, Click(0.02, 1500, 421), 0.04, 0.6f);
    return b;
}

Buffer ConveyorShort() {
    Buffer b = Tone(
        1.0, [](double t) { return 160 + 60 * std::sin(Pi * t); }, Saw,
        [](double t) { return 0.25f * Adsr(t, 0.1, 0.1, 0.9, 0.25, 1.0); });
    LowPassAll(b, 900);
    // Nine clicks, one every 0.1 s from 0.05 to 0.85 s, mark the belt's joints. They are added
    // after the low-pass, which shapes only the motor.
    for (int i = 0; i < 9; ++i)
        Mix(b, Click(0.03, 1200, 430 + i), 0.05 + 0.1 * i, 0.5f);
    return b;
}

} // namespace

// Sits outside the unnamed namespace because Clips.h declares it for other files; RotateDown above
// relies on that declaration too.
Buffer WoodThump() {
    Buffer b = Thud(0.3, 160, 70, 0.07);
    Mix(b,
        Noise(
            0.2, 345, [](double) { return 420.0; }, 10, [](double t) { return Perc(t, 0.0005, 0.04); }),
        0, 0.7f);
    return b;
}

void AddMechanismClips(ClipList& clips) {
    clips.push_back({"Audios/wood_rotate", false, 0.75f, [] {
                         return Creak(
                             0.8, [](double t) { return 30 + 40 * t; }, 480, 300,
                             [](double t) { return Adsr(t, 0.05, 0.2, 0.8, 0.2, 0.8); });
                     }});
    // The index is captured by value because Make runs after the loop. It gives the seeds 200,
    // 213, 226 and 239, so the four chains differ in link count, pitch or timing.
    for (int i = 0; i < 4; ++i)
        clips.push_back(
            {"Audios/chain_" + std::to_string(i + 1), false, 0.7f, [i] { return Chain(200 + 13 * i); }});
    clips.push_back({"Audios/chain_break", false, 0.8f, ChainBreak});
    clips.push_back({"Audios/rope_cut", false, 0.8f, RopeCut});
    clips.push_back({"Audios/handle_turn", false, 0.75f, HandleTurn});
    clips.push_back({"Audios/pulley_metal", true, 0.65f, PulleyMetal});
    clips.push_back({"Audios/rotate_down", false, 0.8f, RotateDown});
    clips.push_back({"Audios/big_circle", false, 0.7f, BigCircle});
    clips.push_back({"Audios/track_loop", true, 0.55f, TrackLoop});
    clips.push_back({"Audios/sluices_close", false, 0.85f, SluicesClose});
    clips.push_back({"Audios/water_grow_loop", true, 0.6f, WaterGrow});
    clips.push_back({"Audios/door_open", false, 0.75f, DoorOpen});
    // Both wheels share one generator and differ by seed alone.
    clips.push_back({"Audios/iron_wheel_rotate_1", false, 0.7f, [] { return IronWheel(440); }});
    clips.push_back({"Audios/iron_wheel_rotate_2", false, 0.7f, [] { return IronWheel(457); }});
    clips.push_back({"Audios/water_splash", false, 0.8f, Splash});
    clips.push_back({"Audios/water_enter", false, 0.8f, WaterEnter});
    clips.push_back({"Audios/factory_press", false, 0.75f, FactoryPress});
    clips.push_back({"Audios/conveyor_short", false, 0.7f, ConveyorShort});
}

} // namespace snd
