// Car and level effect sounds: the engine, brakes, hits, pops, bubbles, balloons, fireworks.
#include "Clips.h"

#include <cmath>

namespace snd {

// The pitch glides by equal ratios, so 100 to 400 Hz passes 200 Hz halfway. Both frequencies must
// be above zero, since f1 is divided by f0 and raised to a power. The min holds the final pitch if
// t runs past the end.
Buffer Chirp(double seconds, double f0, double f1, float (*wave)(double), double tau) {
    return Tone(
        seconds, [=](double t) { return f0 * std::pow(f1 / f0, std::min(1.0, t / seconds)); }, wave,
        [=](double t) { return Perc(t, 0.003, tau); });
}

Buffer Thud(double seconds, double f0, double f1, double tau) {
    Buffer b = Chirp(seconds, f0, f1, Sine, tau);
    // A short noise burst under the chirp gives the impact its attack. Its seed is fixed, so each
    // thud carries the same burst.
    Buffer n = Noise(
        0.04, 77, [](double) { return 900.0; }, 0.7, [](double t) { return Perc(t, 0.001, 0.008); });
    Mix(b, n, 0, 0.5f);
    return b;
}

// The decay time follows the length, a quarter of it, so a longer click also rings longer.
// Different seeds keep neighbouring clicks from sounding identical.
Buffer Click(double seconds, double centre, uint32_t seed) {
    return Noise(
        seconds, seed, [=](double) { return centre; }, 4,
        [=](double t) { return Perc(t, 0.0005, seconds / 4); });
}

Buffer EngineFirings(double seconds, const std::function<double(double)>& freq,
                     const std::function<float(double)>& amp, uint32_t seed) {
    Buffer b(Samples(seconds), 0.0f);
    // One generator feeds strength, ring pitch and noise in turn. An extra draw anywhere in the
    // loop changes all firings after it.
    Rng rng(seed);
    double t = 0;
    int k = 0;
    while (t < seconds) {
        // Every second firing is weakened to 0.72, which gives the engine an uneven beat instead
        // of a plain buzz.
        const float strength = amp(t) * (k % 2 == 0 ? 1.0f : 0.72f) * rng.Range(0.85f, 1.0f);
        // Each burst rings at its own pitch between 95 and 130 Hz and lasts 30 ms. At 46 firings a
        // second they come about 22 ms apart and so overlap.
        const double ring = 95 + 35 * rng.Uniform01();
        Buffer burst(Samples(0.03));
        for (size_t i = 0; i < burst.size(); ++i) {
            const double u = static_cast<double>(i) / Rate;
            burst[i] = static_cast<float>((std::sin(2 * Pi * ring * u) * std::exp(-u / 0.009) +
                                           0.35 * rng.Bipolar() * std::exp(-u / 0.002)));
        }
        Mix(b, burst, t, strength);
        // The floor of 5 limits the step to 0.2 s, so the loop still advances and ends when freq
        // returns zero or less.
        t += 1.0 / std::max(5.0, freq(t));
        ++k;
    }
    // A burst can start just before the end and reach up to 30 ms beyond it, so the length is set
    // back to what the caller asked for.
    b.resize(Samples(seconds));
    LowPassAll(b, 1400);
    HighPassAll(b, 30);
    return b;
}

namespace {

Buffer EngineLoop() {
    // Rate and strength stay constant so that the cross-fade in Looped joins two stretches that
    // sound alike.
    return Looped(2.0, [](double s) {
        return EngineFirings(
            s, [](double) { return 46.0; }, [](double) { return 1.0f; }, 11);
    });
}

Buffer EngineStart() {
    // Starter motor whirring in pulses, then the engine catches and settles.
    Buffer b = Tone(
        0.5, [](double) { return 85.0; }, [](double p) { return 0.6f * Saw(p) + 0.4f * Square(p * 0.5); },
        [](double t) { return 0.5f * static_cast<float>(std::fabs(std::sin(Pi * 8 * t))); });
    // Filtering before the mix muffles the starter alone; the engine added below keeps its own
    // tone.
    LowPassAll(b, 900);
    // The firing rate climbs from 30 to 105 a second at 0.25 s, then sinks to 45 by 0.65 s and
    // holds there.
    Buffer run = EngineFirings(
        0.9, [](double t) { return t < 0.25 ? 30 + 300 * t : 105 - 60 * std::min(1.0, (t - 0.25) / 0.4); },
        [](double t) { return static_cast<float>(std::min(1.0, t / 0.05) * (1 - 0.4 * t)); }, 12);
    // Begins 0.05 s before the starter's half second is over, so no gap opens between them.
    Mix(b, run, 0.45);
    return b;
}

Buffer EngineStop() {
    // The rate falls by a constant ratio, from 50 to 15 firings over the second, while the
    // strength drops evenly to zero. The thud comes when only 0.15 of that strength is left.
    Buffer b = EngineFirings(
        1.0, [](double t) { return 50 * std::pow(0.3, t); },
        [](double t) { return static_cast<float>(std::max(0.0, 1 - t)); }, 13);
    Mix(b, Thud(0.2, 90, 50, 0.05), 0.85, 0.4f);
    return b;
}

Buffer EngineRev() {
    // Revs from 50 to 140 firings a second in 0.3 s, then falls to 60 by the end. The two branches
    // meet at 140, so the pitch does not jump.
    return EngineFirings(
        0.9, [](double t) { return t < 0.3 ? 50 + 300 * t : 140 - 80 * std::min(1.0, (t - 0.3) / 0.6); },
        [](double t) {
            // The closing ramp equals 1 at 0.6 s and 0 at 0.9 s, so it joins the full level
            // without a step and ends in silence.
            return static_cast<float>(std::min(1.0, t / 0.05) * (t > 0.6 ? (0.9 - t) / 0.3 : 1.0));
        },
        14);
}

Buffer Brakes() {
    // The squeal wavers by 3 percent seven times a second and sags by 7 percent over its length.
    // The last Adsr argument repeats the 0.7 s duration, so change the two together.
    Buffer b = Tone(
        0.7, [](double t) { return 1700 * (1 + 0.03 * std::sin(2 * Pi * 7 * t)) * (1 - 0.1 * t); },
        [](double p) { return 0.7f * Sine(p) + 0.3f * Triangle(2 * p); },
        [](double t) { return Adsr(t, 0.03, 0.1, 0.7, 0.35, 0.7); });
    Buffer scrape = Noise(
        0.7, 21, [](double) { return 2600.0; }, 2,
        [](double t) { return 0.5f * Adsr(t, 0.01, 0.2, 0.5, 0.3, 0.7); });
    Mix(b, scrape, 0, 0.6f);
    return b;
}

Buffer GasRelease() {
    Buffer b = Noise(
        1.0, 22, [](double t) { return 3200 - 2000 * t; }, 0.9,
        [](double t) { return Adsr(t, 0.02, 0.15, 0.6, 0.6, 1.0); });
    Mix(b, Thud(0.4, 110, 45, 0.12), 0, 0.7f);
    return b;
}

Buffer FallHit() {
    Buffer b = Thud(0.55, 120, 42, 0.12);
    Rng rng(23);
    // Five small bells follow the thud 40 ms apart, from 0.04 to 0.2 s. The fixed seed gives them
    // the same pitches on each render.
    for (int i = 0; i < 5; ++i)
        Mix(b, Bell(rng.Range(1800, 3200), 0.12, 2.7, 1.0, 0.03), 0.04 + 0.04 * i, 0.12f);
    return b;
}

// Three layers share one start: a falling sine for the body, a click for the attack and a brighter
// triangle 5 ms later. With f0 at 950 that triangle falls from 1425 to 400 Hz.
Buffer Pop(double f0, uint32_t seed) {
    Buffer b = Chirp(0.22, f0, 170, Sine, 0.05);
    Mix(b, Click(0.02, 3000, seed), 0, 0.5f);
    Mix(b, Chirp(0.1, f0 * 1.5, 400, Triangle, 0.02), 0.005, 0.3f);
    return b;
}

Buffer BubbleClick() {
    // The second, higher chirp enters at 0.09 s while the first is still sounding, so they merge
    // into one double blip.
    Buffer b = Chirp(0.16, 260, 1100, Sine, 0.05);
    Mix(b, Chirp(0.12, 420, 1500, Sine, 0.035), 0.09, 0.6f);
    return b;
}

Buffer BigBubblePop() {
    Buffer b = Chirp(0.25, 650, 110, Sine, 0.07);
    Mix(b,
        Noise(
            0.4, 24, [](double) { return 4000.0; }, 0.7,
            [](double t) { return 0.6f * Perc(t, 0.001, 0.08); }),
        0);
    Rng rng(25);
    for (int i = 0; i < 4; ++i)
        Mix(b, Chirp(0.06, rng.Range(900, 1600), 2400, Sine, 0.02), 0.08 + 0.06 * i, 0.3f);
    return b;
}

Buffer BalloonFly() {
    Buffer b = Tone(
        1.1, [](double t) { return (480 + 600 * t) * (1 + 0.06 * std::sin(2 * Pi * 11 * t)); },
        [](double p) { return 0.75f * Sine(p) + 0.25f * Saw(p); },
        [](double t) { return Adsr(t, 0.05, 0.2, 0.6, 0.6, 1.1); });
    // The filter dulls the squeal before the air noise is mixed in; filtering afterwards would
    // dull the noise too.
    LowPassAll(b, 2500);
    Mix(b,
        Noise(
            1.1, 26, [](double t) { return 800 + 1500 * t; }, 1.2,
            [](double t) { return 0.35f * Adsr(t, 0.2, 0.2, 0.8, 0.5, 1.1); }),
        0);
    return b;
}

Buffer Firework(uint32_t seed) {
    Rng rng(seed);
    // Both values are drawn before anything else because the whistle, the bang and the crackle are
    // all timed from rise.
    const double rise = rng.Range(0.45, 0.7), top = rng.Range(2200, 3000);
    Buffer b = Tone(
        rise,
        [=](double t) { return (800 + (top - 800) * t / rise) * (1 + 0.01 * std::sin(2 * Pi * 30 * t)); },
        [](double p) { return Sine(p); },
        [=](double t) { return 0.35f * Adsr(t, 0.05, 0.1, 0.9, 0.05, rise); });
    Mix(b, Thud(0.6, 95, 38, 0.18), rise);
    Mix(b,
        Noise(
            0.7, seed + 1, [](double) { return 700.0; }, 0.6,
            [](double t) { return 0.8f * Perc(t, 0.002, 0.15); }),
        rise);
    for (int i = 0; i < 22; ++i) {
        // The product of two draws favours early times, so the crackle is dense after the bang and
        // thins out. It spans 0.12 to 1.02 s after the rise.
        const double at = rise + 0.12 + rng.Range(0, 0.9) * rng.Range(0.3f, 1.0f);
        Mix(b, Click(0.015, rng.Range(2500, 6000), seed + 10 + i), at, rng.Range(0.15f, 0.5f));
    }
    return b;
}

// Narrow noise bands at f and 2.3 f ring like struck wood, and a thud below f adds weight. For 240
// Hz the upper band sits at 552 Hz.
Buffer WoodKnock(double f, uint32_t seed) {
    Buffer b = Noise(
        0.25, seed, [=](double) { return f; }, 18, [](double t) { return Perc(t, 0.0005, 0.04); });
    Mix(b,
        Noise(
            0.2, seed + 1, [=](double) { return f * 2.3; }, 14,
            [](double t) { return Perc(t, 0.0005, 0.025); }),
        0, 0.6f);
    Mix(b, Thud(0.15, f * 0.6, f * 0.35, 0.04), 0, 0.5f);
    return b;
}

Buffer HitBox() {
    // Knocks at 0, 0.09 and 0.2 s with falling gain read as one box rattling to rest.
    Buffer b = WoodKnock(240, 31);
    Mix(b, WoodKnock(300, 33), 0.09, 0.55f);
    Mix(b, WoodKnock(210, 35), 0.2, 0.3f);
    return b;
}

Buffer BoneTouch() {
    auto clack = [](double f) {
        Buffer b = Tone(
            0.2, [=](double) { return f; }, Sine, [](double t) { return Perc(t, 0.001, 0.05); });
        // The overtone at 3.93 times the pitch, about 4520 Hz for the first clack, dies away much
        // sooner than the base tone.
        Mix(b,
            Tone(
                0.1, [=](double) { return f * 3.93; }, Sine, [](double t) { return Perc(t, 0.001, 0.015); }),
            0, 0.4f);
        return b;
    };
    Buffer b = clack(1150);
    Mix(b, clack(1550), 0.09, 0.8f);
    return b;
}

Buffer RockImpact() {
    Buffer b = Thud(0.7, 85, 32, 0.2);
    Rng rng(41);
    for (int i = 0; i < 30; ++i) {
        // Multiplying two uniform draws crowds the debris towards the impact: the mean start is
        // 0.145 s, though single clicks may come as late as 0.52 s.
        const double at = 0.02 + 0.5 * rng.Uniform01() * rng.Uniform01();
        Mix(b, Click(0.02, rng.Range(900, 2500), 50 + i), at, rng.Range(0.1f, 0.3f));
    }
    return b;
}

// The pitch glides by ratio from f0 to f1, and f1 may be lower, as in the 230 to 180 Hz spring.
// The 13 Hz wobble decays meanwhile: a depth of 0.25 is down to about 0.09 after 0.25 s.
Buffer Boing(double seconds, double f0, double f1, double wobble) {
    return Tone(
        seconds,
        [=](double t) {
            const double base = f0 * std::pow(f1 / f0, t / seconds);
            return base * (1 + wobble * std::exp(-t / 0.25) * std::sin(2 * Pi * 13 * t));
        },
        [](double p) { return 0.8f * Sine(p) + 0.2f * Sine(2 * p); },
        [=](double t) { return Perc(t, 0.004, seconds / 2.5); });
}

} // namespace

// The entries only store functions; sound is made later, when RenderClip calls Make. Since that
// also normalises the result, the gains inside a generator set the balance of its layers, and the
// peak given here sets the loudness.
void AddCarClips(ClipList& clips) {
    clips.push_back({"Audios/engine_loop_low", true, 0.8f, EngineLoop});
    clips.push_back({"Audios/engine_start", false, 0.8f, EngineStart});
    clips.push_back({"Audios/engine_stop", false, 0.8f, EngineStop});
    clips.push_back({"Audios/engine_rev", false, 0.8f, EngineRev});
    clips.push_back({"Audios/digger_brakes", false, 0.6f, Brakes});
    clips.push_back({"Audios/gas_release", false, 0.8f, GasRelease});
    clips.push_back({"Audios/car_falldown_hit", false, 0.85f, FallHit});
    clips.push_back({"Audios/car_jump", false, 0.7f, [] { return Boing(0.5, 200, 650, 0.25); }});
    const double pops[] = {950, 1150, 780, 1350};
    for (int i = 0; i < 4; ++i) {
        // Copied out of the array and captured by value, because the lambda runs after both the
        // loop and the array are gone.
        const double f = pops[i];
        clips.push_back(
            {"Audios/cartoon_pop_" + std::to_string(i + 1), false, 0.8f, [f, i] { return Pop(f, 60 + i); }});
    }
    clips.push_back({"Audios/bubble_click2", false, 0.7f, BubbleClick});
    clips.push_back({"Audios/big_bubble_pop", false, 0.8f, BigBubblePop});
    clips.push_back({"Audios/balloon_fly", false, 0.6f, BalloonFly});
    for (int i = 0; i < 3; ++i)
        clips.push_back({"Audios/fireworks_" + std::to_string(i + 1), false, 0.85f,
                         [i] { return Firework(100 + 17 * i); }});
    clips.push_back({"Audios/hit_box", false, 0.85f, HitBox});
    clips.push_back({"Audios/bone_touch", false, 0.7f, BoneTouch});
    clips.push_back({"Audios/rock_impact", false, 0.9f, RockImpact});
    clips.push_back({"Audios/spring_hit", false, 0.75f, [] { return Boing(0.75, 230, 180, 0.35); }});
}

} // namespace snd
