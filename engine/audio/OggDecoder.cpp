#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

struct Reader {
    std::string_view bytes;
    size_t at = 0;
};

size_t ReadBytes(void* dst, size_t size, size_t count, void* user) {
    auto* r = static_cast<Reader*>(user);
    size_t want = size * count;
    size_t n = std::min(want, r->bytes.size() - r->at);
    std::memcpy(dst, r->bytes.data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

int SeekBytes(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(user);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(r->at)
                                            : ogg_int64_t(r->bytes.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
    r->at = size_t(to);
    return 0;
}

long TellBytes(void* user) {
    return long(static_cast<Reader*>(user)->at);
}

} // namespace

std::optional<PcmData> DecodeOgg(std::string_view bytes, std::string* error) {
    Reader reader{bytes};
    ov_callbacks io{ReadBytes, SeekBytes, nullptr, TellBytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0) {
        if (error) *error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    vorbis_info* info = ov_info(&file, -1);
    int channels = info ? info->channels : 0;
    long rate = info ? info->rate : 0;
    if (channels < 1 || channels > 16 || rate < 1000 || rate > 384000) {
        ov_clear(&file);
        if (error) *error = "unsupported Ogg Vorbis format";
        return std::nullopt;
    }
    PcmData out;
    out.sampleRate = int(rate);
    out.channels = channels;
    if (ogg_int64_t total = ov_pcm_total(&file, -1); total > 0)
        out.samples.reserve(size_t(total) * size_t(channels));
    for (;;) {
        float** planes = nullptr;
        int section = 0;
        long got = ov_read_float(&file, &planes, 4096, &section);
        if (got == OV_HOLE) continue; // a gap in the stream: keep what follows
        if (got <= 0) {
            if (got < 0 && out.samples.empty()) {
                ov_clear(&file);
                if (error) *error = "damaged Ogg Vorbis data";
                return std::nullopt;
            }
            break; // the end, or damage after good audio: keep what decoded
        }
        // Chained streams may change the channel count; such files are not ours, so stop there.
        if (vorbis_info* now = ov_info(&file, section); !now || now->channels != channels) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c)
                out.samples.push_back(planes[c][i]);
    }
    ov_clear(&file);
    if (channels > 2) FoldToMono(out, channels);
    return out;
}

} // namespace eng
