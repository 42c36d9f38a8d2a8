#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
TOYCARS_CMAKE_ARGS="-DTOYCARS_WERROR=ON ${TOYCARS_CMAKE_ARGS:-}" bash scripts/build.sh
bash scripts/check-format.sh
# Fuzz every reader that takes outside input (each target's ctest entry is named *_fuzz) briefly from its seed corpus, in a clang build of its own (build-fuzz/).
# Skipped cleanly where clang or its libFuzzer runtime is missing. Runs before the main tests so that
# their summary stays the last thing printed.
fuzz_probe=$(mktemp -d)
if command -v clang++ >/dev/null 2>&1 &&
  echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o "$fuzz_probe/probe" - >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOYCARS_FUZZ=ON -DTOYCARS_SANITIZE=address,undefined \
    -DTOYCARS_TESTS=OFF -DTOYCARS_BENCH=OFF -DTOYCARS_TOOLS=OFF
  cmake --build build-fuzz -j "$(nproc)"
  ctest --test-dir build-fuzz -R '_fuzz$' -j "$(nproc)" --output-on-failure
else
  echo "clang++ with libFuzzer not found: skipping the fuzz runs"
fi
rm -rf "$fuzz_probe"

ctest --preset default -j "$(nproc)"
