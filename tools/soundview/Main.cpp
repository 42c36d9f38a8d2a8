// soundview: draws the waveform and a spectrogram of Ogg Vorbis clips into one PNG, one row a
// clip, to check by eye that a generated clip is the sound it should be.
// Usage: soundview OUT.png CLIP.ogg...
#include "Ogg.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fft must stay a power of two for FftInPlace. RowH has to hold the waveform, the spectrogram and
// their margins: 200 - 70 - 18 leaves 112 pixels for the spectrogram.
constexpr int Width = 1200, RowH = 200, WaveH = 70, Fft = 512;

// Radix-2 transform that overwrites its input: reorder by bit-reversed index, then merge ever
// longer blocks. The result is not scaled by the length.
void FftInPlace(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // j counts in step with i but carries from the top bit down; for n = 8 it runs 4, 2, 6 as i
    // runs 1, 2, 3.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping only when i < j handles each pair once; a second swap would undo the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * M_PI / static_cast<double>(len);
        const std::complex<double> w(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1);
            for (size_t k = 0; k < len / 2; ++k) {
                // Both values are copied first, since the next two lines overwrite their slots.
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

void Row(cairo_t* cr, const toolcommon::OggData& d, const std::string& name, double y0) {
    const size_t n = d.Samples.size();
    const double seconds = static_cast<double>(n) / std::max(1, d.SampleRate);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_rectangle(cr, 0, y0, Width, RowH - 4);
    cairo_fill(cr);
    // Waveform: min and max per pixel column.
    cairo_set_source_rgb(cr, 0.4, 0.9, 0.6);
    for (int x = 0; x < Width; ++x) {
        // Column x covers samples a up to b. At 48000 samples that is 40 a column; with fewer
        // samples than columns, a + 1 keeps at least one.
        const size_t a = n * x / Width, b = std::max(a + 1, n * (x + 1) / Width);
        float lo = 0, hi = 0;
        for (size_t i = a; i < b && i < n; ++i)
            lo = std::min(lo, d.Samples[i]), hi = std::max(hi, d.Samples[i]);
        // Y grows downwards, so the peak is subtracted from the centre line. Silence still gets a
        // one-pixel bar.
        cairo_rectangle(cr, x, y0 + 6 + WaveH / 2.0 - hi * WaveH / 2, 1,
                        std::max(1.0, (hi - lo) * WaveH / 2.0));
    }
    cairo_fill(cr);
    // Spectrogram up to 8 kHz, log magnitude.
    const double top = y0 + WaveH + 10, h = RowH - WaveH - 18;
    // At 48000 Hz a bin spans 93.75 Hz, so 8 kHz falls at bin 85.
    const int bins = static_cast<int>(8000.0 / d.SampleRate * Fft);
    for (int x = 0; x < Width; ++x) {
        const size_t at = static_cast<size_t>(static_cast<double>(x) / Width * n);
        std::vector<std::complex<double>> buf(Fft);
        for (int i = 0; i < Fft; ++i) {
            const size_t k = at + i;
            // The Hann window fades both ends to zero, so the cut edges don't smear across the
            // bins.
            const double win = 0.5 - 0.5 * std::cos(2 * M_PI * i / (Fft - 1));
            buf[i] = k < n ? d.Samples[k] * win : 0.0;
        }
        FftInPlace(buf);
        for (int y = 0; y < static_cast<int>(h); ++y) {
            // The top row shows the highest bin. Bin 0, the constant offset, is replaced by bin 1.
            const int bin = static_cast<int>((1 - y / h) * bins);
            const double mag = std::abs(buf[static_cast<size_t>(std::max(1, bin))]);
            // Maps -30 dB to 0 and +30 dB to 1, so a magnitude of 1 gives 0.5. The small addend
            // keeps the logarithm finite at zero.
            const double v = std::clamp((20 * std::log10(mag + 1e-9) + 30) / 60, 0.0, 1.0);
            cairo_set_source_rgb(cr, v, v * v * 0.9, 0.3 + 0.5 * v * (1 - v));
            cairo_rectangle(cr, x, top + y, 1, 1);
            cairo_fill(cr);
        }
    }
    char label[256];
    std::snprintf(label, sizeof label, "%s  %.2f s", name.c_str(), seconds);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, 8, y0 + 18);
    cairo_show_text(cr, label);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png CLIP.ogg...\n", argv[0]);
        return 2;
    }
    const int rows = argc - 2;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, rows * RowH);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < rows; ++i) {
        toolcommon::OggData d;
        std::string error;
        if (!toolcommon::ReadOgg(argv[i + 2], d, &error)) {
            std::fprintf(stderr, "soundview: %s: %s\n", argv[i + 2], error.c_str());
            // The row keeps its place and stays black, so later clips don't move up.
            continue;
        }
        std::string name = argv[i + 2];
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        name = name.substr(name.find_last_of('/') + 1);
        Row(cr, d, name, i * RowH);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok ? 0 : 1;
}
