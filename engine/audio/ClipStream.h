#pragma once
// One voice's way through a clip that streams: its frames decoded in playing order into a short
// buffer, from a starting frame on, wrapping to the clip's beginning while it loops. A worker keeps
// the buffer ahead of the voice (FillAhead); the mixer takes frames from it (Read), decoding what is
// missing itself only when the worker fell behind, so a voice never goes silent for want of it.
#include "engine/audio/OggDecoder.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class AudioClip;

class ClipStream {
public:
    /// Frames decoded at a time.
    static constexpr std::size_t PieceFrames = 2048;
    /// How far ahead of the voice the worker keeps the buffer, in seconds of the clip.
    static constexpr double AheadSeconds = 0.75;

    /// A stream of `clip` (which streams) from its first frame.
    explicit ClipStream(std::shared_ptr<const AudioClip> clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// Starts again at clip frame `frame`: what was buffered is dropped and the stream's own count
    /// of frames (what Read takes) begins at 0 there.
    void Restart(std::size_t frame);
    /// Whether the end of the clip leads back to its beginning.
    void SetLoop(bool loop);
    /// Worker: decodes one piece when the buffer is short of AheadSeconds; false when nothing was
    /// to do.
    bool FillAhead();
    /// Mixer: copies the stream's frames [first, first + count) into `out` (count * channels
    /// samples), silence past the end of a clip that does not loop. Frames before `first` are let
    /// go; `first` never goes back (Restart begins the count again).
    void Read(std::size_t first, std::size_t count, int16_t* out);

    /// Pieces decoded by the worker and by the mixer itself (the worker fell behind), by every
    /// stream of the process.
    static long long PiecesAhead() { return s_PiecesAhead.load(); }
    static long long PiecesInMix() { return s_PiecesInMix.load(); }

private:
    /// Decodes the next piece into the buffer; false at the end of a clip that does not loop (or
    /// when the file cannot be read on).
    bool DecodePiece();
    std::size_t BufferedFrames() const { return m_Buffer.size() / std::size_t(m_Channels); }

    const std::shared_ptr<const AudioClip> m_Clip;
    const int m_Channels;
    std::mutex m_Mutex;
    std::unique_ptr<OggPieceDecoder> m_Decoder; // opened at the first piece
    std::size_t m_StartFrame = 0;               // clip frame the stream began at
    bool m_Seek = true;                         // the decoder must go to m_StartFrame first
    bool m_Loop = false;
    bool m_Ended = false;          // the clip ran out and does not loop
    std::size_t m_BufferFirst = 0; // stream frame of the buffer's first frame
    std::vector<int16_t> m_Buffer; // decoded frames, interleaved
    std::vector<int16_t> m_Piece;  // scratch for one piece
    static std::atomic<long long> s_PiecesAhead, s_PiecesInMix;
};

} // namespace eng
