#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${NUVELA_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DNUVELA_WERROR=ON
cmake --build "$build" --parallel "${NUVELA_JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure --parallel "${NUVELA_JOBS:-$(nproc)}"
