#!/usr/bin/env bash
# Times a group write through orvik-cli against a fleet of virtual radios paced at 9600 baud
# on one pseudo-terminal: for each radio, the time from its answer to its logged result, set
# beside the time the bytes of its backup, write and verify need on the wire (10 bits a byte
# at 9600 baud). The ratio is what the program adds; the target is at most 1.05.
# Usage: bench/group_write_time.sh [RADIOS]   (after `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."
radios=${1:-5}
bin=build/bin
work=$(mktemp -d)
sim=
# A virtual radio saves its memory as it ends: it is waited for before its folder goes.
trap '[ -z "$sim" ] || { kill $sim; wait $sim; } 2>/dev/null || true; rm -rf "$work"' EXIT

args=()
for i in $(seq "$radios"); do
    [ "$i" -gt 1 ] && args+=(--next)
    args+=(--memory "$work/radio-$i.mem" --serial "SN-$i")
done
"$bin/orvik-radiosim" --pace --demo "${args[@]}" >"$work/sim.out" 2>/dev/null &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
port=$(head -n1 "$work/sim.out")
mkdir -p "$work/app" && cp -r "$bin/language" "$bin/Init" "$bin/dec.tbl" "$work/app/"

# A document the radios accept: the first radio as it is.
"$bin/orvik-radiosim" --demo --memory "$work/template.mem" >"$work/one.out" 2>/dev/null &
one=$!
for _ in $(seq 50); do [ -s "$work/one.out" ] && break; sleep 0.1; done
"$bin/orvik-cli" --app-dir "$work/app" read --port "$(head -n1 "$work/one.out")" --yes \
    "$work/doc.dat" >/dev/null
kill $one
wait $one 2>/dev/null || true

"$bin/orvik-cli" --app-dir "$work/app" --trace write-group "$work/doc.dat" --port "$port" --yes \
    --count "$radios" --backup "$work/backups" --verify --self-id 101 \
    --log "$work/log.csv" >/dev/null 2>"$work/trace"

echo "orvik-cli write-group against $radios radios of orvik-radiosim --pace (backup, write, verify)"
awk '
    $2 == "#" && $3 == "radio" && $5 == "answered" { n = $4; start[n] = $1; bytes[n] = 0; open = n; next }
    $2 == "#" && $3 == "radio" && start[$4] != "" && $5 != "answered" {
        n = $4; took = ($1 - start[n]) * 1000; wire = bytes[n] * 10 * 1000 / 9600
        ratio = took / wire; ratios[++count] = ratio
        printf "radio %s  %-8s %5d bytes  wire %5d ms  answer to result %5d ms  x%.3f\n",
               n, $5, bytes[n], wire, took, ratio
        open = ""; next }
    ($2 == ">" || $2 == "<") && open != "" { bytes[open] += NF - 2 }
    END {
        if (count == 0) { print "no radio was timed"; exit 1 }
        for (i = 1; i <= count; ++i) for (j = i + 1; j <= count; ++j)
            if (ratios[j] < ratios[i]) { t = ratios[i]; ratios[i] = ratios[j]; ratios[j] = t }
        printf "best x%.3f  median x%.3f  worst x%.3f  (target at most x1.05)\n",
               ratios[1], ratios[int((count + 1) / 2)], ratios[count]
    }' "$work/trace"
