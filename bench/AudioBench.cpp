// What our mixer costs: 32 looping voices, each at its own pitch, mixed for one second of output
// in device-sized blocks. The "share_of_real_time" counter is seconds of work per second of sound.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int OutputRate = 48000;
constexpr size_t Block = 1024; // what the SDL device asks for at a time
constexpr int Voices = 32;

std::shared_ptr<eng::AudioClip> EngineLoop(int channels) {
    const int rate = 44100; // not the output rate, so every voice resamples
    std::vector<float> samples(size_t(rate) * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = double(i / size_t(channels)) / rate;
        samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * 110 * t) +
                           0.2 * std::sin(2 * std::numbers::pi * 337 * t));
    }
    return eng::AudioClip::FromSamples("engine_loop", rate, channels, std::move(samples));
}

/// Arg 0: channels of the clip; arg 1: whether every voice's volume and pitch change each block
/// (engines revving), which makes the mixer glide the volume.
void BM_Mix32PitchedVoicesForOneSecond(benchmark::State& state) {
    const int channels = int(state.range(0));
    const bool changing = state.range(1) != 0;
    eng::Mixer mixer(OutputRate);
    auto clip = EngineLoop(channels);
    std::vector<eng::VoiceId> voices;
    for (int i = 0; i < Voices; ++i) {
        eng::VoiceId v = mixer.CreateVoice();
        mixer.SetClip(v, clip);
        mixer.SetLoop(v, true);
        mixer.SetVolume(v, 0.03f);
        mixer.SetPitch(v, 0.5f + 1.5f * float(i) / float(Voices - 1)); // 0.5 .. 2
        mixer.SetTime(v, 0.03f * float(i));
        mixer.Play(v);
        voices.push_back(v);
    }
    std::vector<float> out(Block * eng::Mixer::OutputChannels);
    int tick = 0;
    for (auto _ : state) {
        for (size_t done = 0; done < size_t(OutputRate); done += Block) {
            if (changing) {
                ++tick;
                for (int i = 0; i < Voices; ++i) {
                    mixer.SetVolume(voices[size_t(i)], 0.02f + 0.01f * float((tick + i) % 3));
                    mixer.SetPitch(voices[size_t(i)],
                                   0.5f + 1.5f * float((tick + i) % Voices) / float(Voices));
                }
            }
            mixer.Mix(out.data(), std::min(Block, size_t(OutputRate) - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    // One iteration is one second of sound, so seconds per iteration is the share of real time.
    state.counters["share_of_real_time"] =
        benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix32PitchedVoicesForOneSecond)
    ->ArgNames({"channels", "changing"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
