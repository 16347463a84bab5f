#!/usr/bin/env bash
# The program's main job without a display: read the virtual radio, change one channel,
# write it back (keeping a backup of the radio first and verifying it afterwards) and read
# it again, all through orvik-cli on a pseudo-terminal; then write the document into a
# group of three radios, one after another, and show the session's log.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=build/bin
demo=build/demo
mkdir -p "$demo"
rm -f "$demo/headless-radio.mem"

"$bin/orvik-radiosim" --demo --memory "$demo/headless-radio.mem" >"$demo/radiosim.out" &
sim=$!
fleet=
trap 'kill $sim $fleet 2>/dev/null || true' EXIT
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

step "Write the document into three radios, one after another, each with its own Self ID"
rm -f "$demo"/fleet-*.mem "$demo/fleet.csv"
"$bin/orvik-radiosim" --memory "$demo/fleet-1.mem" --serial SN-1001 \
  --next --memory "$demo/fleet-2.mem" --serial SN-1002 \
  --next --memory "$demo/fleet-3.mem" --serial SN-1003 >"$demo/fleet.out" 2>/dev/null &
fleet=$!
for _ in $(seq 50); do [ -s "$demo/fleet.out" ] && break; sleep 0.1; done
fleet_port=$(head -n1 "$demo/fleet.out")
echo "Three virtual radios take turns on $fleet_port"
"$bin/orvik-cli" write-group "$demo/changed.dat" --port "$fleet_port" --yes --count 3 --verify \
  --self-id 101 --backup "$demo/fleet-backups" --log "$demo/fleet.csv"

step "The session log"
cat "$demo/fleet.csv"
