#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${NUVELA_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja
cmake --build "$build" --parallel "$(nproc)" --target nuvela
bash scripts/register-url-scheme.sh "$build/nuvela"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ekran bulunamadı; uygulama sanal ekranda (Xvfb) başlatılıyor."
  exec xvfb-run -a -s "-screen 0 1400x900x24" "$build/nuvela" "$@"
fi
exec "$build/nuvela" "$@"
