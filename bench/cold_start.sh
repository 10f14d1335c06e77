#!/usr/bin/env bash
# Cold start of the whole game, headless: process start, store open and first-launch
# seeding, plug-ins, splash, letter dictionary, main menu built and taking touches.
# Each run gets a fresh store (the first launch is the slowest one).
set -euo pipefail
build="${1:-build}"
bin="$build/quillmere-headless"
script=$(mktemp)
# 0.5 s of splash, one frame to enter the menu, then stop.
printf 'wait 0.55\nquit\n' >"$script"
if command -v hyperfine >/dev/null; then
    json=$(mktemp)
    hyperfine --warmup 3 --runs "${RUNS:-20}" -N --export-json "$json" "$bin $script" >/dev/null
    python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['results'][0]; print(f\"cold start to the main menu: median {r['median']*1000:.1f} ms over {len(r['times'])} runs\")" "$json"
    rm -f "$json"
else
    for i in $(seq 1 "${RUNS:-20}"); do /usr/bin/time -f "%e s" "$bin" "$script"; done
fi
rm -f "$script"
