#!/usr/bin/env bash
# Whole-process read of the generated 3 MB letter dictionary (26 dictionaries "a".."z",
# keys "1".."2680", word strings): the engine's reader against Debian's plistutil
# (XML converted to binary, written to /dev/null) and Python's plistlib, measured side
# by side in one hyperfine run. Prints the medians and how many times faster the
# engine's reader is than each, and the engine's cold read alone: the read's own time in
# a fresh process (as the game's splash reads it once), without the process's start.
#   bench/plist_peers.sh [BUILD_DIR]        (default: build; RUNS=30 by default)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-30}
for tool in hyperfine plistutil python3; do
    command -v "$tool" >/dev/null || { echo "plist_peers: $tool is missing (scripts/bootstrap)" >&2; exit 1; }
done
cmake --build "$build" --target plist_parse >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
file=$tmp/words.plist
"$build/bench/plist_parse" --write-words "$file"
# The interpreter itself, not a version-manager shim in front of it.
python=$(python3 -c 'import sys; print(sys.executable)')

# Each reader must accept the file, or the timings compare failures.
"$build/bench/plist_parse" "$file"
plistutil -i "$file" -o "$tmp/words.bin" -f bin
"$python" -c 'import plistlib, sys; d = plistlib.load(open(sys.argv[1], "rb")); assert len(d) == 26 and len(d["z"]) == 2680' "$file"

echo "file: $(stat -c %s "$file") bytes; $(nproc) cores; load: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine -N --warmup 3 --runs "$runs" --export-json "$tmp/times.json" \
    -n engine "$build/bench/plist_parse $file" \
    -n plistutil "plistutil -i $file -o /dev/null -f bin" \
    -n plistlib "$python -c \"import plistlib; plistlib.load(open('$file', 'rb'))\""

for _ in $(seq "$runs"); do "$build/bench/plist_parse" --time "$file"; done >"$tmp/cold.txt"

"$python" - "$tmp/times.json" "$tmp/cold.txt" <<'PY'
import json, statistics, sys
results = {r["command"]: statistics.median(r["times"]) * 1000 for r in json.load(open(sys.argv[1]))["results"]}
engine = results["engine"]
print(f"\n{'reader':<10} {'median ms':>10} {'engine is':>10}   (whole process)")
for name, ms in results.items():
    print(f"{name:<10} {ms:10.1f} {ms / engine:9.1f}x")
cold = [float(line) for line in open(sys.argv[2])]
print(f"engine cold read in a fresh process: {statistics.median(cold):.1f} ms median "
      f"({min(cold):.1f}-{max(cold):.1f}) over {len(cold)} processes")
PY
