#!/usr/bin/env bash
# Runs every benchmark of a build and prints each one's ratio against its baseline of the same run.
#   scripts/run-benchmarks.sh [--smoke] [PRESET]      (PRESET: release by default, dev for --smoke)
# --smoke runs each benchmark once on small data (the check does this). The benchmarks run under a
# display of their own (Xvfb) and a session bus of their own, with a temporary home, so that no
# installed service file and no running calculator takes part.
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=()
if [ "${1:-}" = "--smoke" ]; then
  smoke=(--smoke)
  shift
fi
preset="${1:-$([ ${#smoke[@]} -gt 0 ] && echo dev || echo release)}"
folder="build/$preset/bench"
if [ ! -x "$folder/startup_bench" ]; then
  echo "No benchmarks in $folder: build the preset first (cmake --preset $preset && cmake --build --preset $preset)." >&2
  exit 1
fi

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"

benches=(formula_calls_bench calculate_bench list_fill_bench unit_switch_memory_bench startup_bench)
# A smoke run only shows that each benchmark runs: one iteration on small data, where fixed costs weigh
# more than the work measured, gives ratios far from the goals that say nothing of speed.
smoke_note() {
  if [ ${#smoke[@]} -gt 0 ]; then
    echo "-- Smoke run: each benchmark once on small data, to see that it runs. Its ratios are printed, not"
    echo "-- judged: one far above its goal is no failure. Measure with scripts/run-benchmarks.sh (release)."
  fi
}
smoke_note
# One display and one bus for all of them.
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    status=0
    folder="$1"; shift
    options=("$@")
    for bench in '"${benches[*]}"'; do
      echo "== $bench"
      "$folder/$bench" "${options[@]}" || status=1
    done
    exit $status' run-benchmarks "$folder" "${smoke[@]}" 2>&1 | grep -vE "^dbus-daemon\[|does not support raise"
status="${PIPESTATUS[0]}"
smoke_note
exit "$status"
