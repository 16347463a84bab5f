#!/usr/bin/env bash
# Start-up of orvik to its main window's first frame beside an empty Qt main window of the
# same size (as a ratio of medians, both measured in the same run), the peak memory of orvik
# with every editor open, and the peak memory of an orvik-cli read from the virtual radio.
# Usage: bench/startup_memory.sh [RUNS]   (after `make build` and the bench's own window)
set -euo pipefail
cd "$(dirname "$0")/.."
# A window maps on a display server; without a desktop, on a virtual one (offscreen has no
# server to wait for and would weigh only the programs' own work).
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    if command -v xvfb-run >/dev/null; then
        exec xvfb-run -a "$PWD/bench/startup_memory.sh" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi
runs=${1:-15}
bin=build/bin
bare=build/bench/bench_bare_main_window
work=$(mktemp -d)
trap '[ -z "$sim" ] || { kill $sim; wait $sim; } 2>/dev/null || true; rm -rf "$work"' EXIT
sim=
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/xdg}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/app" && cp -r "$bin/language" "$bin/Init" "$bin/dec.tbl" "$work/app/"

millis() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
peak_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1 | awk '{ printf "%.1f", $1 / 1024 }'; }

# Both programs stop the clock when their window's first frame is on the screen. Alternated,
# so that a stall of the machine hits both alike.
compare() {
    local label=$1 size=$2 orvik_times=() bare_times=() o b
    for _ in $(seq "$runs"); do
        orvik_times+=($(ORVIK_BENCH=idle millis "$bin/orvik" --app-dir "$work/app"))
        bare_times+=($(millis "$bare" $size))
    done
    o=$(printf '%s\n' "${orvik_times[@]}" | median)
    b=$(printf '%s\n' "${bare_times[@]}" | median)
    awk -v l="$label" -v o="$o" -v b="$b" -v g="$3" \
        'BEGIN { printf "%s  orvik %d ms  bare Qt window %d ms  ratio %.2f%s\n", l, o, b, o / b, g }'
}

# The program's own settings only, none of the user's. With a remembered place of the bare
# window's size (twips at 96 dpi), both fill the same pixels: the ratio is what orvik adds.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Orvik"
printf '[Settings]\nMainLeft=1500\nMainTop=1500\nMainWidth=12000\nMainHeight=9000\nMainMaximized=false\n' \
    >"$XDG_CONFIG_HOME/Orvik/Orvik.conf"
compare "start-up, both 800x600" "" " (goal <= 1.5)"
# A first start fits the window to the screen (the whole of a small one); the bare window
# then fills the screen too.
rm "$XDG_CONFIG_HOME/Orvik/Orvik.conf"
compare "first start, whole screen" --screen ""

echo "peak RSS  orvik, every editor open: $(ORVIK_BENCH=editors peak_mb "$bin/orvik" --app-dir "$work/app") MB (goal <= 60)"

"$bin/orvik-radiosim" --demo --memory "$work/radio.mem" >"$work/sim.out" &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
port=$(head -n1 "$work/sim.out")
# --version alone is the floor the program's libraries set.
echo "peak RSS  orvik-cli read: $(peak_mb "$bin/orvik-cli" --app-dir "$work/app" read --port "$port" --yes "$work/r.dat") MB (goal <= 16; --version alone $(peak_mb "$bin/orvik-cli" --version) MB)"
