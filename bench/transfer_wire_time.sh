#!/usr/bin/env bash
# Times a full read and a full write through orvik-cli against the virtual radio paced at
# 9600 baud on a pseudo-terminal, and sets each beside the time the bytes themselves need
# on the wire (10 bits a byte at 9600 baud): the ratio is what the program adds.
# Usage: bench/transfer_wire_time.sh [RUNS]   (after `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bin=build/bin
work=$(mktemp -d)
sim=
# The virtual radio saves its memory as it ends: it is waited for before its folder goes.
trap '[ -z "$sim" ] || { kill $sim; wait $sim; } 2>/dev/null || true; rm -rf "$work"' EXIT

"$bin/orvik-radiosim" --pace --demo --memory "$work/radio.mem" >"$work/sim.out" &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
port=$(head -n1 "$work/sim.out")
mkdir -p "$work/app" && cp -r "$bin/language" "$bin/Init" "$bin/dec.tbl" "$work/app/"

# First a read, so that the write has a document the radio accepts.
"$bin/orvik-cli" --app-dir "$work/app" read --port "$port" --yes "$work/doc.dat" >/dev/null

measure() { # name, then the orvik-cli arguments
    local name=$1; shift
    local times=() bytes=0
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$bin/orvik-cli" --app-dir "$work/app" --trace "$@" >/dev/null 2>"$work/trace"
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000000 )))
        bytes=$(awk '{ n += NF - 2 } END { print n }' "$work/trace")
    done
    local sorted best median wire
    sorted=$(printf '%s\n' "${times[@]}" | sort -n)
    best=$(echo "$sorted" | head -n1)
    median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
    wire=$(( bytes * 10 * 1000 / 9600 ))
    awk -v n="$name" -v b="$bytes" -v w="$wire" -v best="$best" -v med="$median" 'BEGIN {
        printf "%-6s %5d bytes  wire %5d ms  best %5d ms (x%.2f)  median %5d ms (x%.2f)\n",
               n, b, w, best, best / w, med, med / w }'
}

echo "orvik-cli against orvik-radiosim --pace, $runs runs each (time includes program start)"
measure read read --port "$port" --yes "$work/out.dat"
measure write write --port "$port" --yes "$work/doc.dat"
