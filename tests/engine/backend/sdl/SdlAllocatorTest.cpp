// SDL's heap keeps a few freed large blocks for the next large request that fits them: the block comes
// back for a request of its size or a little smaller (never for one less than half of it, nor for a
// small one), small blocks and blocks over the limit go back at once, the oldest kept block goes
// first, a frame that does not ask for a kept block again lets it go, and many threads may use it at
// once. Installed, it is what SDL allocates through: a temporary picture made again gets the same
// pixels.
#include "engine/backend/sdl/SdlAllocator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using eng::sdl::SdlAllocator;

constexpr std::size_t KB = 1024;

class SdlAllocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SdlAllocator::Supported()) GTEST_SKIP() << "this C library does not tell block sizes";
    }
    SdlAllocator::Limits limits{128 * KB, 3, 2048 * KB};
};

TEST_F(SdlAllocatorTest, AFreedLargeBlockServesTheNextRequestThatFitsIt) {
    SdlAllocator heap(limits);
    void* block = heap.Malloc(400 * KB);
    ASSERT_NE(block, nullptr);
    std::memset(block, 7, 400 * KB);
    heap.Free(block);
    EXPECT_EQ(heap.KeptBlocks(), 1);
    EXPECT_GE(heap.KeptBytes(), 400 * KB);

    struct Case {
        const char* what;
        std::size_t bytes;
        bool same;
    };
    for (const Case& c : {Case{"a little larger (within the rounding)", 410 * KB, true},
                          Case{"the same size", 400 * KB, true}, Case{"a little smaller", 300 * KB, true},
                          Case{"under half of it", 150 * KB, false}, Case{"a small one", 1 * KB, false},
                          Case{"far larger", 900 * KB, false}}) {
        SCOPED_TRACE(c.what);
        void* again = heap.Malloc(c.bytes);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again == block, c.same);
        std::memset(again, 1, c.bytes); // all of it is usable
        if (again != block) {
            EXPECT_EQ(heap.KeptBlocks(), 1);
            std::free(again); // a block from the heap is the C library's own
        } else {
            EXPECT_EQ(heap.KeptBlocks(), 0);
            heap.Free(again);
        }
    }
}

TEST_F(SdlAllocatorTest, CallocFromAKeptBlockIsCleared) {
    SdlAllocator heap(limits);
    auto* block = static_cast<unsigned char*>(heap.Malloc(256 * KB));
    std::memset(block, 0xAB, 256 * KB);
    heap.Free(block);
    auto* cleared = static_cast<unsigned char*>(heap.Calloc(1000, 250));
    ASSERT_EQ(cleared, block);
    for (std::size_t i = 0; i < 250000; ++i)
        ASSERT_EQ(cleared[i], 0) << "byte " << i;
    heap.Free(cleared);
    EXPECT_EQ(heap.Calloc(std::size_t(1) << 40, std::size_t(1) << 40), nullptr); // count x size overflows
}

TEST_F(SdlAllocatorTest, SmallBlocksAndBlocksOverTheLimitAreNotKept) {
    SdlAllocator heap(limits);
    heap.Free(heap.Malloc(64 * KB));
    heap.Free(heap.Malloc(3000 * KB));
    heap.Free(heap.Realloc(nullptr, 100)); // realloc of nothing is malloc
    heap.Free(nullptr);
    EXPECT_EQ(heap.KeptBlocks(), 0);
    EXPECT_EQ(heap.KeptBytes(), 0u);
}

TEST_F(SdlAllocatorTest, TheOldestKeptBlockGoesFirstWhenTheCountOrTheBytesRunOut) {
    SdlAllocator heap(limits);
    std::vector<void*> blocks;
    for (std::size_t kb : {200, 300, 400, 500})
        blocks.push_back(heap.Malloc(kb * KB));
    for (void* b : blocks)
        heap.Free(b);
    EXPECT_EQ(heap.KeptBlocks(), 3); // 200 KB went for the fourth
    void* fits = heap.Malloc(180 * KB);
    EXPECT_NE(fits, blocks[0]);
    EXPECT_EQ(fits, blocks[1]);
    std::free(fits);

    // 1.9 MB more: the bytes would pass 2 MB, so the oldest go until it fits.
    heap.Free(heap.Malloc(1900 * KB));
    EXPECT_LE(heap.KeptBytes(), limits.keptBytes);
    EXPECT_EQ(heap.KeptBlocks(), 1);
}

TEST_F(SdlAllocatorTest, AFrameThatDoesNotAskForAKeptBlockAgainLetsItGo) {
    SdlAllocator heap(limits);
    void* everyFrame = heap.Malloc(300 * KB);
    void* once = heap.Malloc(600 * KB);
    heap.Free(everyFrame);
    heap.Free(once);
    heap.ReleaseUnused(); // end of the frame that freed them: both stay for the next one
    EXPECT_EQ(heap.KeptBlocks(), 2);
    for (int frame = 0; frame < 3; ++frame) {
        void* again = heap.Malloc(300 * KB);
        EXPECT_EQ(again, everyFrame);
        heap.Free(again);
        heap.ReleaseUnused();
        EXPECT_EQ(heap.KeptBlocks(), 1) << "frame " << frame;
    }
    heap.ReleaseAll();
    EXPECT_EQ(heap.KeptBlocks(), 0);
    EXPECT_EQ(heap.KeptBytes(), 0u);
}

TEST_F(SdlAllocatorTest, ABlockReadiedOnAHelperThreadServesTheRequestItWasReadiedFor) {
    SdlAllocator heap(limits);
    EXPECT_TRUE(heap.Readying(700 * KB)) << "begun";
    EXPECT_FALSE(heap.Readying(700 * KB)) << "asked again: made";
    EXPECT_EQ(heap.KeptBlocks(), 1);
    void* block = heap.Malloc(700 * KB - 100);
    EXPECT_EQ(heap.KeptBlocks(), 0) << "the request took it";
    heap.Free(block);
    EXPECT_FALSE(heap.Readying(650 * KB)) << "a kept block fits already";
    EXPECT_FALSE(heap.Readying(64 * KB)) << "small requests come from the heap anyway";
    EXPECT_FALSE(heap.Readying(limits.keptBytes + 1)) << "too large to keep";
    EXPECT_TRUE(heap.Readying(1500 * KB)); // the heap goes with it still being made: it waits for it
}

TEST_F(SdlAllocatorTest, ManyThreadsAllocateAndFreeAtOnce) {
    SdlAllocator heap(limits);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                const std::size_t bytes = (i % 3 == 0 ? 64 : 130 + 37 * ((i + t) % 9)) * KB;
                auto* block = static_cast<unsigned char*>(i % 2 ? heap.Calloc(1, bytes) : heap.Malloc(bytes));
                if (!block) {
                    ++failures;
                    continue;
                }
                block[0] = block[bytes - 1] = static_cast<unsigned char>(t);
                if (i % 50 == 0) heap.ReleaseUnused();
                heap.Free(block);
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_LE(heap.KeptBlocks(), limits.keptBlocks);
    EXPECT_LE(heap.KeptBytes(), limits.keptBytes);
}

TEST_F(SdlAllocatorTest, InstalledSdlMakesItsTemporaryPicturesInKeptBlocks) {
    SdlAllocator::Install();
    SdlAllocator* installed = SdlAllocator::Installed();
    ASSERT_NE(installed, nullptr);
    SdlAllocator::Install(); // once is enough
    EXPECT_EQ(SdlAllocator::Installed(), installed);

    SDL_Surface* first = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(first, nullptr);
    void* pixels = first->pixels;
    SDL_FreeSurface(first);
    EXPECT_GE(installed->KeptBlocks(), 1);
    SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 290, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pixels, pixels);
    // SDL clears a new picture: a kept block comes back cleared too.
    const auto* bytes = static_cast<const unsigned char*>(second->pixels);
    for (int i = 0; i < second->pitch * second->h; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    SDL_FreeSurface(second);
    installed->ReleaseAll();
}

} // namespace
