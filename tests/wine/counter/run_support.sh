# Sourced by the Wine counter scripts once they have set wine_run and dpi: a work folder, the
# programs they start (kept in pids, stopped at exit with the prefix's LogPixels taken away),
# fail() that marks the run failed, and scaled() for a length in device pixels at this dpi.
work=$(mktemp -d)
pids=()
key='HKCU\Control Panel\Desktop'
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A length in the windows' own pixels, scaled to this dpi and rounded.
scaled() { echo $(( ($1 * dpi * 2 + 96) / (96 * 2) )); }
