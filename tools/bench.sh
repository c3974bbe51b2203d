#!/usr/bin/env bash
# Measures the game against its speed budgets and exits non-zero when a figure misses one:
#   bash tools/bench.sh
# Builds what it needs in build-bench, then runs under an Xvfb of its own (BENCH_DISPLAY=:N picks its
# number, otherwise the first free one is taken). BENCH_PAIRS sets the number of start-up pairs (41: with
# 15, the medians of the same two programs moved by several hundredths from run to run). The start-up
# pairs run twice: on every core the bench was given, then on the first two of them, as on a small
# machine (taskset -c 6,7 bash tools/bench.sh runs the whole bench on cores 6 and 7).
# The game runs with a sound device open, as on every desktop: SDL's dummy driver stands in for a sound
# card, so the figures do not depend on this machine's and nothing is heard. The whole run takes about a
# quarter of an hour, most of it the 500 spins.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_TOOLS=ON -DVEXO_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel --target vavur_vexo bench_barewindow bench_startup bench_driver >/dev/null

scratch=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb ${BENCH_DISPLAY:-} -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
  echo "bench: Xvfb did not start" >&2
  cat "$scratch/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$(head -n1 "$scratch/display")"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$scratch/config"
export SDL_AUDIODRIVER=dummy
# Its CPU is measured beside the game's: it draws what the game asks for.
export BENCH_XSERVER_PID=$xvfb
echo "bench: $(nproc) cores ($(taskset -pc $$ | sed 's/.*: //')), Xvfb $DISPLAY, $build ($(grep -m1 CMAKE_BUILD_TYPE "$build/CMakeCache.txt" | cut -d= -f2)), sound device: SDL $SDL_AUDIODRIVER"
# Other work on the machine shows in every figure but the instruction-bound ones.
echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo

failed=0
startup=("$build/tools/bench/bench_startup" "${BENCH_PAIRS:-41}")
programs=("$build/tools/bench/bench_barewindow" "$build/vavur_vexo")
"${startup[@]}" 1.10 "${programs[@]}" || failed=1
echo
"${startup[@]}" 1.30 "${programs[@]}" 2 || failed=1
echo
"$build/tools/bench/bench_driver" "${programs[0]}" 2>"$scratch/driver.log" || {
  code=$?
  failed=1
  [ "$code" -eq 1 ] || cat "$scratch/driver.log" >&2
}
echo
echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
if [ "$failed" -eq 0 ]; then
  echo "bench: every figure within its budget"
else
  echo "bench: a figure misses its budget (marked OVER)"
fi
exit "$failed"
