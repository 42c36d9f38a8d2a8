#include "engine/core/HeapCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TOYCARS_OWN_OPERATOR_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOYCARS_OWN_OPERATOR_NEW 0
#endif
#endif
#ifndef TOYCARS_OWN_OPERATOR_NEW
#define TOYCARS_OWN_OPERATOR_NEW 1
#endif

namespace {
// Per thread: no atomic on every allocation, and work on other threads (decoding, HTTP) does not
// show up in the main thread's frames.
thread_local long long t_Allocations = 0;
} // namespace

namespace eng {

long long HeapCounter::ThisThread() {
    return t_Allocations;
}

bool HeapCounter::Counting() {
    return TOYCARS_OWN_OPERATOR_NEW != 0;
}

} // namespace eng

#if TOYCARS_OWN_OPERATOR_NEW
// The array and nothrow forms of the standard library call this one.
void* operator new(std::size_t size) {
    ++t_Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced operator new above is what these pair with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif
