#!/usr/bin/env bash
# The program's main job without a display: read the virtual radio, change one channel,
# write it back (keeping a backup of the radio first and verifying it afterwards) and read
# it again, all through orvik-cli on a pseudo-terminal.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=build/bin
demo=build/demo
mkdir -p "$demo"
rm -f "$demo/headless-radio.mem"

"$bin/orvik-radiosim" --demo --memory "$demo/headless-radio.mem" >"$demo/radiosim.out" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$demo/radiosim.out" ] && break; sleep 0.1; done
port=$(head -n1 "$demo/radiosim.out")
echo "Virtual radio on $port"
echo

step() { echo "== $*"; }
step "Read the radio"
"$bin/orvik-cli" read --port "$port" --yes "$demo/read.dat"
"$bin/orvik-cli" show "$demo/read.dat"

step "Change channel 1 to receive on 435.62500 MHz"
# The receive frequency of the first channel entry is 8 digits at byte 6 of the data file.
cp "$demo/read.dat" "$demo/changed.dat"
cp "$demo/read.NVD" "$demo/changed.NVD" # the settings that travel beside the data file
printf '43562500' | dd of="$demo/changed.dat" bs=1 seek=6 conv=notrunc status=none

step "Write the changed document to the radio, with a backup before and a verify after"
"$bin/orvik-cli" write --backup "$demo/backups" --verify --port "$port" --yes "$demo/changed.dat"

step "What the write changed, field by field"
"$bin/orvik-cli" diff "$demo/read.dat" "$demo/changed.dat" || true

step "Read the radio back"
"$bin/orvik-cli" read --port "$port" --yes "$demo/back.dat"
"$bin/orvik-cli" show "$demo/back.dat" | grep -E 'CH1 |Channels'
