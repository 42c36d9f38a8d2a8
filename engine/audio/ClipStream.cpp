/*
 * Decodes a streaming clip piece by piece into a buffer that a worker fills and the mixer drains.
 * FillAhead and Read both end in DecodePiece, which opens the decoder, performs a pending seek and
 * wraps at the end of a loop. One mutex per stream guards all of its state, so either thread may
 * decode the next piece.
 */
#include "engine/audio/ClipStream.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

namespace eng {

// Atomic because streams share these counters while each locks only its own mutex.
std::atomic<long long> ClipStream::s_PiecesAhead{0}, ClipStream::s_PiecesInMix{0};

// Without a clip the channel count is 1, which keeps BufferedFrames from dividing by zero.
ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : m_Clip(std::move(clip)), m_Channels(m_Clip ? m_Clip->Channels() : 1) {}

ClipStream::~ClipStream() = default;

// Only notes the seek; the decoder moves when the next piece is decoded, on whichever thread that
// happens, so restarting stays cheap for the caller.
void ClipStream::Restart(std::size_t frame) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_StartFrame = m_Clip ? std::min(frame, m_Clip->Frames()) : 0;
    m_Seek = true;
    m_Ended = false;
    m_BufferFirst = 0;
    m_Buffer.clear();
}

void ClipStream::SetLoop(bool loop) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Loop = loop;
    // A stream that already decoded to the end of a clip that did not loop goes on from its
    // beginning once it loops: the next piece finds the end again and wraps.
    if (loop) m_Ended = false;
}

bool ClipStream::FillAhead() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Ended || !m_Clip) return false;
    // At 48000 Hz this is 36000 frames. One call decodes at most one piece, so the lock is
    // released between pieces and Read can get in.
    const auto ahead = std::size_t(AheadSeconds * double(m_Clip->SampleRate()));
    if (BufferedFrames() >= ahead) return false;
    if (!DecodePiece()) return false;
    ++s_PiecesAhead;
    return true;
}

void ClipStream::Read(std::size_t first, std::size_t count, int16_t* out) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto channels = std::size_t(m_Channels);
    // What the voice has passed goes.
    if (first > m_BufferFirst) {
        // If the buffer holds frames 0 to 2047 and first is 3000, all 2048 go and m_BufferFirst
        // becomes 2048; the next piece covers 3000 and from is then 952.
        const std::size_t drop = std::min(first - m_BufferFirst, BufferedFrames());
        m_Buffer.erase(m_Buffer.begin(), m_Buffer.begin() + std::ptrdiff_t(drop * channels));
        m_BufferFirst += drop;
    }
    while (!m_Ended && m_BufferFirst + BufferedFrames() < first + count) {
        if (!DecodePiece()) break;
        ++s_PiecesInMix;
    }
    const std::size_t have =
        m_BufferFirst + BufferedFrames() > first ? m_BufferFirst + BufferedFrames() - first : 0;
    const std::size_t from = first > m_BufferFirst ? first - m_BufferFirst : 0;
    const std::size_t copied = std::min(count, have);
    if (copied > 0) std::memcpy(out, m_Buffer.data() + from * channels, copied * channels * sizeof(int16_t));
    std::fill(out + copied * channels, out + count * channels, int16_t(0));
}

// Callers hold m_Mutex. A failure to open, seek or read sets m_Ended, so it is not tried again
// until Restart or SetLoop(true) clears the flag.
bool ClipStream::DecodePiece() {
    if (m_Ended || !m_Clip || !m_Clip->Encoded()) return false;
    if (!m_Decoder) {
        m_Decoder = std::make_unique<OggPieceDecoder>(m_Clip->Encoded());
        if (!m_Decoder->Ok() || m_Decoder->Channels() != m_Channels) {
            m_Ended = true;
            return false;
        }
    }
    if (m_Seek) {
        m_Seek = false;
        if (!m_Decoder->Seek(m_StartFrame)) {
            m_Ended = true;
            return false;
        }
    }
    m_Piece.resize(PieceFrames * std::size_t(m_Channels));
    std::size_t got = m_Decoder->Read(m_Piece.data(), PieceFrames);
    // A clip that gives no frames even from its start ends the stream, so Read's loop cannot spin
    // on it.
    if (got == 0) {
        // The end: a loop goes on from the first frame, anything else is silent from here.
        if (!m_Loop || !m_Decoder->Seek(0) || (got = m_Decoder->Read(m_Piece.data(), PieceFrames)) == 0) {
            m_Ended = true;
            return false;
        }
    }
    m_Buffer.insert(m_Buffer.end(), m_Piece.begin(),
                    m_Piece.begin() + std::ptrdiff_t(got * std::size_t(m_Channels)));
    return true;
}

} // namespace eng
