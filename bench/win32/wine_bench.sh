# Sourced by the counter's benchmarks under Wine, after counter_process.sh's begin_bench_run: a
# Wine prefix of its own under $work whose server stays for the whole run (so that one process is
# accounted for it), the X and Wine servers' processes, and Windows programs started through the
# launcher. Needs $root and $win set. Sets run, wine_server, x_server, journal and counter_exe.
run="$root/scripts/wine-run.sh"
export WINEPREFIX="$work/prefix"
launcher=""
finish() {
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  end_bench_run
}
trap finish EXIT

# A server that stays between programs, so that one process is accounted for the whole run.
mkdir -p "$WINEPREFIX"
wineserver -p
wine_server=$(pgrep -n wineserver || true)
"$run" wineboot --init >/dev/null 2>&1
[ -n "$wine_server" ] || { echo "no Wine server found" >&2; exit 1; }
x_server=$(x_server_pid)
appdata=$("$run" cmd /c echo '%APPDATA%' | tr -d '\r')
journal=$("$run" winepath -u "$appdata\\ddz-counter\\journal" | tr -d '\r')
counter_exe="$win/apps/ddz_counter/windows/ddz-counter.exe"

# Starts a Windows program through the launcher, its output into file OUT; sets launcher and
# program_pid: the Wine process that runs the program, known by the name Wine gives it (the
# launcher's own child may be a loader, or for a console program a console host).
start_wine() {
  local out=$1 exe=$2
  "$run" "${@:2}" >"$out" 2>>"$work/programs.log" &
  launcher=$!
  program_pid=""
  local name
  name=$(basename "$exe")
  for _ in $(seq 100); do
    program_pid=$(pgrep -n -x "${name:0:15}" || true)
    [ -n "$program_pid" ] && return
    sleep 0.1
  done
  echo "$exe did not start" >&2
  exit 1
}


# Starts a copy of ddz-counter.exe of its own, so that its settings file is fresh, with its
# journal emptied, and waits for its main window; sets program_pid.
start_wine_counter() {
  rm -rf "$journal" "$work/app"
  mkdir "$work/app"
  cp "$counter_exe" "$work/app/"
  start_wine "$work/counter.log" "$work/app/ddz-counter.exe"
  if ! timeout 30 xdotool search --sync --onlyvisible --name '^VexoMain$' >/dev/null 2>&1; then
    echo "ddz-counter.exe showed no main window" >&2
    exit 1
  fi
}
