#!/usr/bin/env bash
# Fails when a C++ file differs from the project's .clang-format style; lists the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format not found: install it with scripts/install-deps.sh" >&2
  exit 1
fi
bad=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | sed -n 's/^\([^ :]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: warning.*/\1/p' | sort -u)
if [[ -n $bad ]]; then
  echo "These files are not formatted (run clang-format -i on them):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "format: every C++ file follows .clang-format"
