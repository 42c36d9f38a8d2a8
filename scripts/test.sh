#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; then the same suite again under the
# address and undefined-behaviour sanitizers, together with a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
TOYCARS_CMAKE_ARGS="-DTOYCARS_WERROR=ON ${TOYCARS_CMAKE_ARGS:-}" bash scripts/build.sh
bash scripts/check-format.sh

# The sanitizer build (build-sanitize/) is a clang build with address and undefined-behaviour checks
# and libFuzzer, so one compile serves both the suite and the fuzz targets (ctest entries *_fuzz, each
# a short run from its seed corpus). Skipped cleanly where clang or its libFuzzer runtime is missing.
sanitize_status=0
fuzz_probe=$(mktemp -d)
if command -v clang++ >/dev/null 2>&1 &&
  echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o "$fuzz_probe/probe" - >/dev/null 2>&1; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOYCARS_FUZZ=ON -DTOYCARS_SANITIZE=address,undefined \
    -DTOYCARS_TESTS=ON -DTOYCARS_BENCH=OFF -DTOYCARS_TOOLS=ON ${TOYCARS_CMAKE_ARGS:-}
  cmake --build build-sanitize -j "$(nproc)"
  # The committed pictures and sounds are compared byte for byte with what the generators write when
  # built by the main compiler; clang's floating point differs in the last bits, so those two checks
  # run only in the main build below. The long play checks (every level at four frame lengths, every
  # screen at five shapes) run the same code as the short level and screenshot tests, so they too run
  # only in the main build, which keeps the whole run well inside CI's time on two cores.
  # Tests that draw through OpenGL load Mesa's driver, which keeps allocations for the whole process
  # and is unloaded before the leak check can name it; they run with every check but the leak check.
  gl_tests='^ConsoleWindowTest\.|^app_renderer_and_stats$|^BothPaths/Upload\..*/opengles2'
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-sanitize -j "$(nproc)" --output-on-failure \
    -E "^(Pictures|Sounds)\.Committed|TheFinishHardlyDependsOnTheFrameLength|^Screens/|$gl_tests" ||
    sanitize_status=$?
  ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-sanitize -j "$(nproc)" --output-on-failure -R "$gl_tests" || sanitize_status=$?
else
  echo "clang++ with libFuzzer not found: skipping the sanitizer and fuzz runs"
fi
rm -rf "$fuzz_probe"

# The main suite last, so that its summary is the last thing printed.
ctest --preset default -j "$(nproc)"
if ((sanitize_status != 0)); then
  echo "the sanitizer or fuzz runs failed (see above)"
  exit "$sanitize_status"
fi
