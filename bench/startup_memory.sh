#!/usr/bin/env bash
# Start-up of orvik to an idle main window beside an empty Qt main window (as a ratio of
# medians, both measured in the same run), the peak memory of orvik with every editor open,
# and the peak memory of an orvik-cli read from the virtual radio.
# Usage: bench/startup_memory.sh [RUNS]   (after `make build` and the bench's own window)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bin=build/bin
bare=build/bench/bench_bare_main_window
work=$(mktemp -d)
trap '[ -z "$sim" ] || { kill $sim; wait $sim; } 2>/dev/null || true; rm -rf "$work"' EXIT
sim=
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/xdg}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/app" && cp -r "$bin/language" "$bin/Init" "$bin/dec.tbl" "$work/app/"

millis() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
peak_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1 | awk '{ printf "%.1f", $1 / 1024 }'; }

# Alternate the two, so that a stall of the machine hits both alike.
orvik_times=() bare_times=()
for _ in $(seq "$runs"); do
    orvik_times+=($(ORVIK_BENCH=idle millis "$bin/orvik" --app-dir "$work/app"))
    bare_times+=($(millis "$bare"))
done
o=$(printf '%s\n' "${orvik_times[@]}" | median)
b=$(printf '%s\n' "${bare_times[@]}" | median)
awk -v o="$o" -v b="$b" 'BEGIN { printf "start-up  orvik %d ms  bare Qt window %d ms  ratio %.2f (goal <= 1.5)\n", o, b, o / b }'

echo "peak RSS  orvik, every editor open: $(ORVIK_BENCH=editors peak_mb "$bin/orvik" --app-dir "$work/app") MB (goal <= 60)"

"$bin/orvik-radiosim" --demo --memory "$work/radio.mem" >"$work/sim.out" &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
port=$(head -n1 "$work/sim.out")
echo "peak RSS  orvik-cli read: $(peak_mb "$bin/orvik-cli" --app-dir "$work/app" read --port "$port" --yes "$work/r.dat") MB (goal <= 16)"
