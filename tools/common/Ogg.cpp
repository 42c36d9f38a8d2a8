/*
 * Encodes mono samples to Ogg Vorbis and decodes such files again. When writing, samples pass
 * through the encoder as blocks, then packets, then Ogg pages, which go to the file; the three
 * header packets must come first and the end of stream last. One ok flag carries a file error
 * through the whole run, so that the encoder state is still released at the end. Reading pulls
 * decoded chunks from vorbisfile until it reports the end.
 */
#include "Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace toolcommon {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A page comes as two separate buffers, and a short write of either counts as failure.
bool WritePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) ==
               static_cast<size_t>(page.body_len);
}

} // namespace

bool WriteOggMono(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality,
                  int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Nothing but vi has been set up here, so it is all that needs clearing.
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "toycars soundgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    File f(std::fopen(path.c_str(), "wb"));
    // A file that did not open causes no early return: ok skips the writes and the cleanup below
    // still runs.
    bool ok = static_cast<bool>(f);
    ogg_page page;
    ogg_packet packet;
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // Forces the headers out even though their page is not full, because Vorbis audio must
        // begin on a fresh page.
        while (ok && ogg_stream_flush(&os, &page) != 0)
            ok = WritePage(f.get(), page);
    }
    // Every analysed block becomes packets, every full page is written at once.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ok && ogg_stream_pageout(&os, &page) != 0)
                    ok = WritePage(f.get(), page);
            }
        }
    };
    constexpr size_t Block = 1024;
    // Feeds the encoder in pieces: 2500 samples go in as 1024, 1024 and 452.
    for (size_t at = 0; ok && at < samples.size(); at += Block) {
        const size_t n = std::min(Block, samples.size() - at);
        // The buffer belongs to the encoder, and each piece needs a new request. Mono uses channel
        // 0 alone.
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&vd, 0); // end of stream: the encoder flushes its last blocks
    drain();
    // drain writes full pages only, so the last, partly filled one is pushed out here.
    while (ok && ogg_stream_flush(&os, &page) != 0)
        ok = WritePage(f.get(), page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Brings out errors from data still buffered, since FileCloser ignores what fclose returns.
    if (f && std::fflush(f.get()) != 0) ok = false;
    return ok;
}

// On a damaged stream, out keeps what was decoded up to that point.
bool ReadOgg(const std::string& path, OggData& out, std::string* error) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        if (error) *error = "not an Ogg Vorbis file";
        return false;
    }
    // vi points into vf, so its values are copied before ov_clear.
    const vorbis_info* vi = ov_info(&vf, -1);
    out.SampleRate = static_cast<int>(vi->rate);
    out.Channels = vi->channels;
    out.Samples.clear();
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Gives at most 4096 samples per channel, 0 at the end and a negative number on error. pcm
        // points to the decoder's own memory, hence the copy before the next call.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            if (error) *error = "damaged stream";
            ov_clear(&vf);
            return false;
        }
        out.Samples.insert(out.Samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return true;
}

} // namespace toolcommon
