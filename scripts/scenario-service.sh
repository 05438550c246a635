#!/usr/bin/env bash
# Development aid: serves the scenario of tests/support/scenarios on
# 127.0.0.1 (default port 8787) and logs each request it answers.
#   bash scripts/scenario-service.sh [--port N] [--https] [--scenarios DIR]
#   bash scripts/scenario-service.sh --app [...]   also starts the program against it
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${NUVELA_BUILD_DIR:-build}"

with_app=0
port=8787
https=0
args=()
while (($#)); do
  case "$1" in
    --app) with_app=1 ;;
    --port) port="$2"; shift ;;
    --https) https=1; args+=("$1") ;;
    *) args+=("$1") ;;
  esac
  shift
done

targets=(nuvela_scenario_service)
((with_app)) && targets+=(nuvela)
cmake -S . -B "$build" -G Ninja
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

if ((!with_app)); then
  exec "$build/nuvela_scenario_service" --port "$port" "${args[@]}"
fi
if ((https)); then
  # The program verifies certificates against the system's trust store only.
  echo "Program sertifikaları sistemin güven deposuyla doğrular; --app ile HTTP kullanın." >&2
  exit 2
fi

"$build/nuvela_scenario_service" --port "$port" "${args[@]}" &
service=$!
trap 'kill "$service" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 "$service" 2>/dev/null || exit 1
  sleep 0.1
done
export NUVELA_API_BASE_URL="http://127.0.0.1:$port"
# The scenario also answers the AI provider's messages endpoint (question-bank
# drafts), with a development key that only this stand-in accepts.
export NUVELA_AI_BASE_URL_ANTHROPIC="${NUVELA_AI_BASE_URL_ANTHROPIC:-http://127.0.0.1:$port}"
export NUVELA_AI_DEPLOY_KEY_ANTHROPIC="${NUVELA_AI_DEPLOY_KEY_ANTHROPIC:-senaryo}"
# The teacher's guidance import goes to the scenario's ministry portal
# (T.C. Kimlik No 12345678901, password nuvela123).
export NUVELA_DUDI_BASE_URL="${NUVELA_DUDI_BASE_URL:-http://127.0.0.1:$port/dudi}"
# Provinces and districts of the account forms come from the scenario's directory.
export NUVELA_KONUM_DIZINI_BASE_URL="${NUVELA_KONUM_DIZINI_BASE_URL:-http://127.0.0.1:$port/konum}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ekran bulunamadı; uygulama sanal ekranda (Xvfb) başlatılıyor."
  xvfb-run -a -s "-screen 0 1400x900x24" "$build/nuvela"
else
  "$build/nuvela"
fi
