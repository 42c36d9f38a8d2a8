#pragma once
// Counts the heap allocations made through operator new, per thread, so a frame or a physics step can
// tell how many it made (frame statistics, benchmarks, the debug console). Blocks that C libraries
// take with malloc (Box2D's, SDL's) are not counted. Sanitizer builds keep their own operator new
// and count nothing.

namespace eng {

class HeapCounter {
public:
    /// Allocations made so far by the calling thread.
    static long long ThisThread();
    /// Whether allocations are counted in this build.
    static bool Counting();
};

} // namespace eng
