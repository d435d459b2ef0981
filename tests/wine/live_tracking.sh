#!/usr/bin/env bash
# ddz-track.exe --live following ddz-table.exe, both under Wine in the prefix WINEPREFIX names (on
# the display DISPLAY names): the tracker's report of every deal equals the stand-in's truth,
# times left out. With `record`, the tracker also records what it sees (--record), and
# ddz-track.exe over the recorded folder reports the same deals.
#   live_tracking.sh WINE_RUN TRACK_EXE TABLE_EXE SEED SPEED DEALS DRAW_MS [record]
set -euo pipefail
[ $# -eq 7 ] || [ $# -eq 8 ] || {
  echo "usage: $0 WINE_RUN TRACK_EXE TABLE_EXE SEED SPEED DEALS DRAW_MS [record]" >&2
  exit 2
}
wine_run=$1 track=$2 table=$3 seed=$4 speed=$5 deals=$6 draw_ms=$7 mode=${8:-}

work=$(mktemp -d)
record=()
if [ "$mode" = record ]; then record=(--record "$work/frames"); fi
track_pid=""
cleanup() {
  [ -n "$track_pid" ] && kill "$track_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# About 20 s a deal at normal speed; three times that means the tracker lost the thread (the
# margin is for a machine busy with other work: the show keeps each scene up for its time).
limit=$(python3 -c "print(int(30 + 60 * $deals / max(1.0, $speed)))")

# The tracker first, as a counter is started before the game: the show's idle lead-in gives it
# the time to find the window. What it found on the way (--verbose) is shown when it fails.
timeout "$limit" "$wine_run" "$track" --live --json --verbose --deals "$deals" "${record[@]}" \
  >"$work/tracked.json" 2>"$work/track.err" &
track_pid=$!
# The truth goes to a folder whose name the ANSI code page cannot hold: ddz-table.exe must take
# its arguments from the wide command line.
mkdir "$work/真相"
if ! timeout "$limit" "$wine_run" "$table" --seed "$seed" --deals "$deals" --speed "$speed" \
    --draw-ms "$draw_ms" --truth "$work/真相/truth.json" >"$work/table.out" 2>&1; then
  echo "ddz-table.exe did not end on its own:" >&2
  cat "$work/table.out" >&2
  exit 1
fi
status=0
wait "$track_pid" || status=$?
track_pid=""
if [ "$status" -ne 0 ]; then
  echo "ddz-track.exe ended with status $status (124: not finished in ${limit} s):" >&2
  cat "$work/track.err" >&2
  echo "the stand-in's deals:" >&2
  cat "$work/真相/truth.json" >&2
  exit 1
fi

reports=("$work/tracked.json")
if [ ${#record[@]} -gt 0 ]; then
  "$wine_run" "$track" --json "$work/frames" >"$work/replayed.json" 2>"$work/replay.err" || {
    echo "ddz-track.exe over the recorded folder failed:" >&2
    cat "$work/replay.err" >&2
    exit 1
  }
  echo "recorded: $(ls "$work/frames" | wc -l) pictures, $(du -sk "$work/frames" | cut -f1) KB"
  reports+=("$work/replayed.json")
fi

for report in "${reports[@]}"; do
python3 - "$report" "$work/真相/truth.json" "$seed" <<'PY'
import json, sys
tracked = json.load(open(sys.argv[1], encoding="utf-8"))
truth = json.load(open(sys.argv[2], encoding="utf-8"))
false_alarms = []
for deal in tracked["deals"]:
    deal.pop("start_ms", None)
    deal.pop("end_ms", None)
    # The truth knows of no misread: any warning is a false alarm.
    false_alarms += deal.pop("warnings", None) or []
if false_alarms:
    print(f"seed {sys.argv[3]}: warnings on deals read right:", json.dumps(false_alarms))
    sys.exit(1)
if tracked != truth:
    print(f"seed {sys.argv[3]}: the tracker's report differs from the stand-in's truth")
    print("tracked:", json.dumps(tracked))
    print("truth:  ", json.dumps(truth))
    sys.exit(1)
print(f"seed {sys.argv[3]}: {len(truth['deals'])} deals followed as the truth says ({sys.argv[1].split('/')[-1]})")
PY
done
