#pragma once
// SDL's heap: plain malloc, except that a few freed large blocks are kept for the next large request
// that fits them. SDL's software renderer makes a temporary picture the size of the destination for
// every turned, flipped or edge-crossing scaled copy and frees it at once; the game gives large
// blocks back to the system as soon as they are freed (so that decode buffers do not stay), which
// would make each of those temporaries fresh pages to fault in and clear, many times a frame.
#include <cstddef>
#include <future>
#include <mutex>
#include <vector>

namespace eng::sdl {

class SdlAllocator {
public:
    struct Limits {
        /// Blocks of at least this many bytes are kept when freed (smaller ones stay on the heap anyway).
        std::size_t largeBytes = std::size_t(128) << 10;
        /// At most this many blocks are kept; the one kept longest goes first.
        int keptBlocks = 4;
        /// At most this many bytes are kept in all; a larger block is freed at once.
        std::size_t keptBytes = std::size_t(8) << 20;
    };

    SdlAllocator() : SdlAllocator(Limits{}) {}
    explicit SdlAllocator(Limits limits) : m_Limits(limits) {}
    /// Gives every kept block back.
    ~SdlAllocator();
    SdlAllocator(const SdlAllocator&) = delete;
    SdlAllocator& operator=(const SdlAllocator&) = delete;

    /// Whether this platform's C library tells the size of a block (without it nothing is kept).
    static bool Supported();

    // Like the C library's; any thread. Every block is the C library's own: free() takes it as well.
    void* Malloc(std::size_t bytes);
    void* Calloc(std::size_t count, std::size_t bytes);
    void* Realloc(void* block, std::size_t bytes);
    void Free(void* block);

    /// Gives back the kept blocks that no request took since the previous call: called once a frame,
    /// it keeps what every frame asks for again and lets go of the rest (a scene's textures, gone).
    void ReleaseUnused();
    /// Gives back every kept block.
    void ReleaseAll();

    /// A request of `bytes` is coming (a picture's texture): a helper thread makes a block for it,
    /// touches its pages and keeps it, so that the request does not fault them in on the caller's
    /// thread. True when that has begun: the caller asks again later (a frame on), and then waits for
    /// the block if need be and gets false. False too when a kept block fits already or keeping
    /// cannot help. One thread asks.
    bool Readying(std::size_t bytes);

    std::size_t KeptBytes() const;
    int KeptBlocks() const;

    /// Makes SDL allocate through the process's SdlAllocator; call before SDL starts (and before any
    /// SDL block is made). Does nothing where the C library cannot tell block sizes.
    static void Install();
    /// The allocator SDL uses, or null when none was installed.
    static SdlAllocator* Installed();

private:
    struct Kept {
        void* block;
        std::size_t bytes;     // usable size, as the C library tells it
        bool sinceLast = true; // kept after the last ReleaseUnused
    };
    /// Takes the smallest kept block of at least `bytes` that is not more than twice as large.
    void* Take(std::size_t bytes);
    void Keep(void* block, std::size_t bytes);
    void ReleaseAt(std::size_t index);

    Limits m_Limits;
    /// Whether a kept block would be taken for a request of `bytes`.
    static bool Fits(std::size_t have, std::size_t bytes) { return have >= bytes && have / 2 <= bytes; }

    mutable std::mutex m_Mutex;   // the audio and worker threads allocate through SDL too
    std::future<void> m_Readying; // the block being made ready, one at a time
    std::size_t m_ReadyingBytes = 0;
    std::vector<Kept> m_Kept; // oldest first
    std::size_t m_KeptBytes = 0;
};

} // namespace eng::sdl
