#include "engine/backend/sdl/SdlAllocator.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__GLIBC__) || defined(__ANDROID__)
#include <malloc.h>
#define TOYCARS_BLOCK_SIZES 1
#else
#define TOYCARS_BLOCK_SIZES 0
#endif

namespace eng::sdl {

namespace {

std::size_t UsableSize(void* block) {
#if TOYCARS_BLOCK_SIZES
    return malloc_usable_size(block);
#else
    (void)block;
    return 0;
#endif
}

/// Large requests are made in steps of an eighth of their power of two, so that a temporary that
/// grows a little from one frame to the next (a picture turning) still fits the block it had. The
/// pages past what is written are never touched, so the step costs address space, not memory.
std::size_t RoundUp(std::size_t bytes) {
    std::size_t top = std::size_t(1) << (std::numeric_limits<std::size_t>::digits - 1);
    while (top > bytes)
        top >>= 1;
    const std::size_t step = std::max<std::size_t>(top / 8, 1);
    const std::size_t rounded = (bytes + step - 1) / step * step;
    return rounded < bytes ? bytes : rounded;
}

SdlAllocator* g_Installed = nullptr;

void* InstalledMalloc(size_t bytes) {
    return g_Installed->Malloc(bytes);
}
void* InstalledCalloc(size_t count, size_t bytes) {
    return g_Installed->Calloc(count, bytes);
}
void* InstalledRealloc(void* block, size_t bytes) {
    return g_Installed->Realloc(block, bytes);
}
void InstalledFree(void* block) {
    g_Installed->Free(block);
}

} // namespace

SdlAllocator::~SdlAllocator() {
    if (m_Readying.valid()) m_Readying.wait();
    ReleaseAll();
}

bool SdlAllocator::Supported() {
    return TOYCARS_BLOCK_SIZES != 0;
}

void* SdlAllocator::Malloc(std::size_t bytes) {
    if (!Supported() || bytes < m_Limits.largeBytes) return std::malloc(bytes);
    if (void* kept = Take(bytes)) return kept;
    return std::malloc(RoundUp(bytes));
}

void* SdlAllocator::Calloc(std::size_t count, std::size_t bytes) {
    if (bytes != 0 && count > std::numeric_limits<std::size_t>::max() / bytes) return nullptr;
    const std::size_t total = count * bytes;
    if (!Supported() || total < m_Limits.largeBytes) return std::calloc(count, bytes);
    if (void* kept = Take(total)) return std::memset(kept, 0, total);
    return std::calloc(RoundUp(total), 1);
}

void* SdlAllocator::Realloc(void* block, std::size_t bytes) {
    if (!block) return Malloc(bytes);
    return std::realloc(block, bytes);
}

void SdlAllocator::Free(void* block) {
    if (!block) return;
    const std::size_t bytes = Supported() ? UsableSize(block) : 0;
    if (bytes < m_Limits.largeBytes || bytes > m_Limits.keptBytes || m_Limits.keptBlocks <= 0) {
        std::free(block);
        return;
    }
    Keep(block, bytes);
}

void* SdlAllocator::Take(std::size_t bytes) {
    std::lock_guard lock(m_Mutex);
    std::size_t best = m_Kept.size();
    for (std::size_t i = 0; i < m_Kept.size(); ++i) {
        const std::size_t have = m_Kept[i].bytes;
        if (Fits(have, bytes) && (best == m_Kept.size() || have < m_Kept[best].bytes)) best = i;
    }
    if (best == m_Kept.size()) return nullptr;
    void* block = m_Kept[best].block;
    m_KeptBytes -= m_Kept[best].bytes;
    m_Kept.erase(m_Kept.begin() + std::ptrdiff_t(best));
    return block;
}

void SdlAllocator::Keep(void* block, std::size_t bytes) {
    std::lock_guard lock(m_Mutex);
    while (!m_Kept.empty() &&
           (int(m_Kept.size()) >= m_Limits.keptBlocks || m_KeptBytes + bytes > m_Limits.keptBytes))
        ReleaseAt(0);
    if (m_Kept.capacity() == 0) m_Kept.reserve(std::size_t(m_Limits.keptBlocks));
    m_Kept.push_back({block, bytes});
    m_KeptBytes += bytes;
}

void SdlAllocator::ReleaseAt(std::size_t index) {
    std::free(m_Kept[index].block);
    m_KeptBytes -= m_Kept[index].bytes;
    m_Kept.erase(m_Kept.begin() + std::ptrdiff_t(index));
}

void SdlAllocator::ReleaseUnused() {
    std::lock_guard lock(m_Mutex);
    for (std::size_t i = m_Kept.size(); i-- > 0;) {
        if (m_Kept[i].sinceLast)
            m_Kept[i].sinceLast = false;
        else
            ReleaseAt(i);
    }
}

void SdlAllocator::ReleaseAll() {
    std::lock_guard lock(m_Mutex);
    while (!m_Kept.empty())
        ReleaseAt(m_Kept.size() - 1);
}

bool SdlAllocator::Readying(std::size_t bytes) {
    if (!Supported() || bytes < m_Limits.largeBytes || bytes > m_Limits.keptBytes || m_Limits.keptBlocks <= 0)
        return false;
    if (m_Readying.valid()) {
        // Asked again (a frame later): the block is made by now, or nearly. Waiting for it keeps the
        // number of frames a picture takes the same however fast the frames run.
        m_Readying.get();
        // Made: the request takes it (or, should another have taken it, makes its own).
        if (m_ReadyingBytes == bytes) return false;
    }
    {
        std::lock_guard lock(m_Mutex);
        for (const Kept& kept : m_Kept)
            if (Fits(kept.bytes, bytes)) return false;
    }
    m_ReadyingBytes = bytes;
    m_Readying = std::async(std::launch::async, [this, bytes] {
        auto* block = static_cast<unsigned char*>(std::malloc(RoundUp(bytes)));
        if (!block) return;
        // Only the pages the request uses are touched: the rest of the step costs address space.
        constexpr std::size_t Page = 4096;
        for (std::size_t i = 0; i < bytes; i += Page)
            block[i] = 0;
        block[bytes - 1] = 0;
        Keep(block, UsableSize(block));
    });
    return true;
}

std::size_t SdlAllocator::KeptBytes() const {
    std::lock_guard lock(m_Mutex);
    return m_KeptBytes;
}

int SdlAllocator::KeptBlocks() const {
    std::lock_guard lock(m_Mutex);
    return int(m_Kept.size());
}

void SdlAllocator::Install() {
    if (g_Installed || !Supported()) return;
    // Never destroyed: SDL may free blocks while the process's statics are being torn down.
    g_Installed = new SdlAllocator();
    if (SDL_SetMemoryFunctions(InstalledMalloc, InstalledCalloc, InstalledRealloc, InstalledFree) != 0) {
        delete g_Installed;
        g_Installed = nullptr;
    }
}

SdlAllocator* SdlAllocator::Installed() {
    return g_Installed;
}

} // namespace eng::sdl
