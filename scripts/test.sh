#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize  build and test with AddressSanitizer and UndefinedBehaviorSanitizer
#               (in build-sanitize/; NUVELA_SANITIZE=1 does the same)
#   --fuzz      then run every fuzz target of fuzz/ for NUVELA_FUZZ_SECONDS (scripts/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="${NUVELA_SANITIZE:-0}"
fuzz=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    --fuzz) fuzz=1 ;;
    *) echo "usage: bash scripts/test.sh [--sanitize] [--fuzz]" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
jobs="${NUVELA_JOBS:-$(nproc)}"
if [ "$sanitize" = 1 ]; then
  build="${NUVELA_BUILD_DIR:-build-sanitize}"
  cmake -S . -B "$build" -G Ninja -DNUVELA_WERROR=ON -DNUVELA_SANITIZE=ON
else
  build="${NUVELA_BUILD_DIR:-build}"
  cmake -S . -B "$build" -G Ninja -DNUVELA_WERROR=ON
fi
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
if [ "$fuzz" = 1 ]; then
  bash scripts/fuzz.sh
fi
