/*
 * Makes test sounds as interleaved float samples, turns them into WAV or Ogg Vorbis bytes in
 * memory, and stores them in a temporary folder that an engine can load from. Samples flow from
 * the generators through one of the two encoders into TempContent::Write; AddWav joins the last
 * two steps for WAV. The measuring functions work at the other end, on mixed output, and step
 * through it two samples at a time, so they expect left and right interleaved.
 */
#include "tests/engine/audio/AudioFixtures.h"

#include "engine/core/Files.h"
#include "tests/support/TestEngine.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace audiotest {

std::vector<float> Sine(float hz, float seconds, int rate, float amplitude, int channels) {
    // Rounded, because a float duration may fall just short: 0.7f times 48000 is about 33599.9994,
    // which truncation would make 33599 frames instead of 33600.
    size_t frames = size_t(std::lround(double(seconds) * rate));
    std::vector<float> out(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index, not from a running sum, so no error builds up over
        // long tones. Frame 0 is exactly zero, which matters to tests looking for the first loud
        // frame.
        float s = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) / rate));
        for (int c = 0; c < channels; ++c)
            out[i * size_t(channels) + size_t(c)] = s;
    }
    return out;
}

std::vector<float> Silence(float seconds, int rate, int channels) {
    return std::vector<float>(size_t(std::lround(double(seconds) * rate)) * size_t(channels), 0.0f);
}

// The first argument is taken by value and extended, so the caller's vector stays as it was. Both
// must share rate and channel count, which plain vectors cannot show.
std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace {

// Low byte first, as WAV wants on any host: 0x1234 becomes 34 12.
void Put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

} // namespace

std::string WavBytes(const std::vector<float>& samples, int rate, int channels, int bits) {
    // The sign carries the sample type: -32 means float, and its absolute value still gives the
    // width of 4 bytes.
    bool isFloat = bits < 0;
    int width = std::abs(bits) / 8;
    std::string data;
    for (float f : samples) {
        float x = std::clamp(f, -1.0f, 1.0f);
        if (isFloat) {
            std::uint32_t u;
            // Copies the bit pattern; a cast would convert the value to an integer instead.
            std::memcpy(&u, &x, 4);
            Put32(data, u);
        } else if (width == 1) {
            // 8-bit WAV is unsigned with silence at 128, so -1 becomes 1 and +1 becomes 255.
            data += char(std::clamp(int(std::lround(x * 127.0f)) + 128, 0, 255));
        } else {
            // The largest positive value of the width: 32767 for 16 bits. Using it for both signs
            // keeps the wave symmetric, with -1 at -32767.
            double scale = double((1LL << (8 * width - 1)) - 1);
            auto v = std::int64_t(std::llround(double(x) * scale));
            for (int b = 0; b < width; ++b)
                data += char((std::uint64_t(v) >> (8 * b)) & 0xFF);
        }
    }
    std::string out = "RIFF";
    // Counts what follows this field: "WAVE" (4), the format chunk (8 + 16), the data header (8)
    // and the samples.
    Put32(out, std::uint32_t(4 + 8 + 16 + 8 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    // 3 is IEEE float and 1 is integer PCM. The tag lands at byte 20 of the file, where a clip
    // loading test overwrites it.
    Put16(out, isFloat ? 3 : 1);
    Put16(out, unsigned(channels));
    Put32(out, std::uint32_t(rate));
    // Bytes per second: 176400 for 16-bit stereo at 44100 Hz.
    Put32(out, std::uint32_t(rate * channels * width));
    Put16(out, unsigned(channels * width));
    Put16(out, unsigned(8 * width));
    out += "data";
    Put32(out, std::uint32_t(data.size()));
    return out + data;
}

std::string OggBytes(const std::vector<float>& samples, int rate, int channels) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.5f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    auto append = [&out](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing ends the page even when it is not full, because Vorbis requires audio to begin on a
    // fresh page after the three headers.
    while (ogg_stream_flush(&stream, &page))
        append(page);

    // Takes out every block the encoder has ready, passes it through the bitrate manager and
    // gathers the packets into pages. Only full pages are written here; the rest waits in the
    // stream for the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    append(page);
            }
        }
    };
    size_t frames = samples.size() / size_t(channels);
    for (size_t at = 0; at < frames; at += 1024) {
        // The last piece may be short: 4410 frames go in as four of 1024 and one of 314.
        int n = int(std::min<size_t>(1024, frames - at));
        // libvorbis wants one array per channel, so the interleaved samples are split up while
        // copying.
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(at + size_t(i)) * size_t(channels) + size_t(c)];
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Zero frames marks the end of the input. Without it the encoder would hold back its last
    // blocks and the stream would have no proper end.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page))
        append(page);

    // The block and the encoder state refer to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

TempContent::TempContent() : m_Dir(TestEngine::MakeTempDir()) {
    for (const char* file : {"Project.json", "App.json"}) {
        auto text = eng::Files::Read(eng::Files::Join(TestEngine::GameContentDir(), file));
        if (text) Write(file, *text);
    }
}

TempContent::~TempContent() {
    std::error_code ec;
    // The error_code form does not throw, which a destructor must not do; a folder that cannot be
    // removed is left behind.
    std::filesystem::remove_all(m_Dir, ec);
}

void TempContent::Write(const std::string& relativePath, const std::string& bytes) const {
    std::filesystem::path path = std::filesystem::path(m_Dir) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode stops line-ending translation from altering sound bytes. The stream is a
    // temporary, so the file is closed and readable when the statement ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

void TempContent::AddWav(const std::string& name, const std::vector<float>& samples, int rate,
                         int channels) const {
    Write("Audios/" + name + ".wav", WavBytes(samples, rate, channels));
}

float Peak(std::span<const float> stereo, int channel) {
    float peak = 0;
    for (size_t i = size_t(channel); i < stereo.size(); i += 2)
        peak = std::max(peak, std::fabs(stereo[i]));
    return peak;
}

int RisingCrossings(std::span<const float> stereo, int channel) {
    int n = 0;
    // Starts at the second frame to have one to compare with. Zero counts as non-negative, so
    // -0.1, 0, 0.1 is one crossing and a tone's start from zero is none.
    for (size_t i = size_t(channel) + 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++n;
    return n;
}

long FirstLoudFrame(std::span<const float> stereo, float threshold) {
    for (size_t i = 0; i < stereo.size(); i += 2)
        if (std::fabs(stereo[i]) > threshold) return long(i / 2);
    return -1;
}

long LastLoudFrameEnd(std::span<const float> stereo, float threshold) {
    // i stands just past a frame, so the result is an end, not an index: if only frame 1 is loud,
    // i is 4 and 2 is returned. Stopping at 2 keeps the unsigned index from wrapping.
    for (size_t i = stereo.size(); i >= 2; i -= 2)
        if (std::fabs(stereo[i - 2]) > threshold) return long(i / 2);
    return 0;
}

} // namespace audiotest
