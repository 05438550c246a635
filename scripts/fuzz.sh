#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (in build-fuzz/)
# and runs each on its seed corpus for NUVELA_FUZZ_SECONDS (default 20).
# Inputs kept in fuzz/crashes/<target>/ run first and must pass. A crash, a
# hang or memory without bound fails the run; its input is written to
# fuzz/crashes/<target>/ for the test that fixes it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${NUVELA_FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${NUVELA_JOBS:-$(nproc)}"
seconds="${NUVELA_FUZZ_SECONDS:-20}"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DNUVELA_FUZZ=ON \
  ${NUVELA_DATA_DIR:+-DNUVELA_DATA_DIR="$NUVELA_DATA_DIR"} >/dev/null
cmake --build "$build" --parallel "$jobs" --target nuvela_fuzz

supp="$PWD/cmake/sanitizers"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp"

run() {
  local name=$1 bin="$build/fuzz/$1" work="$build/fuzz/work/$1" crashes="fuzz/crashes/$1"
  local log="$build/fuzz/$1.log"
  rm -rf "$work" && mkdir -p "$work" "$crashes"
  if compgen -G "$crashes/*" >/dev/null && ! "$bin" -runs=0 "$crashes"/* >"$log" 2>&1; then
    echo "FAIL $name: a kept input of $crashes fails again (log: $log)"
    return 1
  fi
  # The corpus grows in $work; the committed seeds stay as they are.
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAIL $name: input kept in $crashes/ (log: $log)"
    return 1
  fi
  echo "ok   $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs"
}

failed=0
running=0
for dir in fuzz/corpus/*/; do
  name=$(basename "$dir")
  run "$name" &
  if ((++running >= jobs)); then
    wait -n || failed=1
    ((running--))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  ((running--))
done
exit $failed
