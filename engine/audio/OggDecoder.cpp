/*
 * Reads Ogg Vorbis data that already sits in memory by giving libvorbisfile read, seek and tell
 * callbacks over a cursor into the bytes. DecodeOgg, ProbeOgg and OggPieceDecoder all go through
 * Open, which settles which channel counts and rates are accepted. The first two open and clear a
 * decoder within one call, while OggPieceDecoder holds its own open between calls. Its Read goes
 * on from wherever the previous Read or Seek left the decoder, so their order matters.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

using Reader = OggBytesReader;

size_t ReadBytes(void* dst, size_t size, size_t count, void* user) {
    auto* r = static_cast<Reader*>(user);
    size_t want = size * count;
    // r->at never passes the end, as SeekBytes refuses such targets, so the subtraction cannot
    // wrap. At the end n is 0, which libvorbisfile takes as end of file.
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

// No close callback: the bytes belong to the caller, so ov_clear frees only the decoder's own
// state.
constexpr ov_callbacks Callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};

/// Opens `reader`'s bytes; false (and `error`) when they are no Ogg Vorbis file in a form we play.
bool Open(Reader& reader, OggVorbis_File& file, int& channels, long& rate, std::string* error) {
    if (ov_open_callbacks(&reader, &file, nullptr, 0, Callbacks) != 0) {
        if (error) *error = "not an Ogg Vorbis file";
        return false;
    }
    vorbis_info* info = ov_info(&file, -1);
    channels = info ? info->channels : 0;
    rate = info ? info->rate : 0;
    if (channels < 1 || channels > 16 || rate < 1000 || rate > 384000) {
        // The file did open here, so it has to be cleared; after a false return the caller has
        // nothing to release.
        ov_clear(&file);
        if (error) *error = "unsupported Ogg Vorbis format";
        return false;
    }
    return true;
}

} // namespace

std::optional<PcmData> DecodeOgg(std::string_view bytes, std::string* error) {
    Reader reader{bytes};
    OggVorbis_File file;
    int channels = 0;
    long rate = 0;
    if (!Open(reader, file, channels, rate, error)) return std::nullopt;
    PcmData out;
    out.sampleRate = int(rate);
    out.channels = channels;
    if (ogg_int64_t total = ov_pcm_total(&file, -1); total > 0)
        out.samples.reserve(size_t(total) * size_t(channels));
    for (;;) {
        float** planes = nullptr;
        int section = 0;
        // planes points into the decoder's own buffers, one array per channel and valid until the
        // next read, so the samples are interleaved into out right away.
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

std::optional<OggInfo> ProbeOgg(std::string_view bytes, std::string* error) {
    Reader reader{bytes};
    OggVorbis_File file;
    int channels = 0;
    long rate = 0;
    if (!Open(reader, file, channels, rate, error)) return std::nullopt;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    ov_clear(&file);
    // channels is the file's own count: a six-channel file reports 6 here, while DecodeOgg returns
    // it folded to 1.
    return OggInfo{int(rate), channels, total > 0 ? size_t(total) : 0};
}

OggPieceDecoder::OggPieceDecoder(std::shared_ptr<const std::string> bytes) : m_Bytes(std::move(bytes)) {
    if (!m_Bytes) return;
    // libvorbisfile keeps the address of m_Reader for later reads, so the reader has to live as
    // long as m_File.
    m_Reader.bytes = *m_Bytes;
    auto* file = new OggVorbis_File;
    long rate = 0;
    if (!Open(m_Reader, *file, m_Channels, rate, nullptr)) {
        delete file;
        return;
    }
    m_File = file;
    m_Open = true;
}

OggPieceDecoder::~OggPieceDecoder() {
    if (auto* file = static_cast<OggVorbis_File*>(m_File)) {
        ov_clear(file);
        delete file;
    }
}

bool OggPieceDecoder::Seek(std::size_t frame) {
    if (!m_Open) return false;
    auto* file = static_cast<OggVorbis_File*>(m_File);
    const ogg_int64_t total = ov_pcm_total(file, -1);
    // Without a known length the target falls back to frame 0.
    const ogg_int64_t to = total > 0 ? std::min<ogg_int64_t>(ogg_int64_t(frame), total) : 0;
    return ov_pcm_seek(file, to) == 0;
}

// One ov_read_float call often yields fewer frames than asked, so this loops until the request is
// met or decoding ends. Channels are not folded here: 100 frames of a six-channel file fill 600
// values.
std::size_t OggPieceDecoder::Read(int16_t* out, std::size_t frames) {
    if (!m_Open) return 0;
    auto* file = static_cast<OggVorbis_File*>(m_File);
    std::size_t done = 0;
    while (done < frames) {
        float** planes = nullptr;
        int section = 0;
        long got = ov_read_float(file, &planes, int(std::min<std::size_t>(frames - done, 4096)), &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        if (vorbis_info* now = ov_info(file, section); !now || now->channels != m_Channels) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < m_Channels; ++c)
                out[(done + size_t(i)) * size_t(m_Channels) + size_t(c)] = ToSample16(planes[c][i]);
        done += size_t(got);
    }
    return done;
}

} // namespace eng
