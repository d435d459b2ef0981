#!/usr/bin/env bash
# The Windows installer as a player meets it, in a fresh Wine prefix of its own on a private
# display: a silent install (/S, with /DESKTOP for the desktop shortcut) puts the programs in
# %LOCALAPPDATA%\Programs\ddz-counter\, the shortcuts in the Start menu and on the desktop, and
# the uninstall entry under the user's key (name, version, publisher, icon, size); the installed
# counter, given a --record folder of Chinese characters and a space, follows the stand-in's deal
# exactly and records into that folder; installing again over it closes the running counter and
# keeps the settings and the journal; a silent uninstall removes the programs, the shortcuts and
# the entry and keeps the settings, the journal and the log; /REMOVEDATA removes those too.
#   installer.sh WINE_RUN WINDRES INSTALLER VERSION COUNTER_EXE TABLE_EXE
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: $0 WINE_RUN WINDRES INSTALLER VERSION COUNTER_EXE TABLE_EXE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DDZ_INSTALLER_ON_XVFB:-}" ]; then
  exec env DDZ_INSTALLER_ON_XVFB=1 "$here/../platform_x11/with_xvfb.sh" --wm openbox -- "$0" "$@"
fi
wine_run=$1 windres=$2 installer=$3 version=$4 counter_exe=$5 table_exe=$6
dpi=96

# A prefix and a home of the test's own, so that nothing reaches the user's desktop or menus.
prefix=$(mktemp -d)
export WINEPREFIX=$prefix/wine HOME=$prefix/home WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
. "$here/counter/run_support.sh"
stop_all() {
  cleanup
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$prefix"
}
trap stop_all EXIT
"$wine_run" wineboot --init >"$work/boot.log" 2>&1 || { cat "$work/boot.log" >&2; exit 1; }

# Folders of the prefix's user as this system names them.
folder() {
  "$wine_run" winepath -u "$("$wine_run" cmd /c echo "$1" | tr -d '\r')" | tr -d '\r'
}
local_app_data=$(folder '%LOCALAPPDATA%')
app_data=$(folder '%APPDATA%')
desktop=$(folder '%USERPROFILE%\Desktop')
installed=$local_app_data/Programs/ddz-counter
start_menu_link="$app_data/Microsoft/Windows/Start Menu/Programs/ddz-counter.lnk"
desktop_link=$desktop/ddz-counter.lnk
journal=$app_data/ddz-counter/journal
log_folder=$local_app_data/ddz-counter
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ddz-counter'
programs=(ddz-counter.exe ddz-table.exe ddz-track.exe README.txt LICENSE.txt uninstall.exe)

install() {
  local status=0
  timeout 120 "$wine_run" "$installer" /S "$@" >>"$work/setup.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the installer ($*) ended with status $status"
}
entry() {
  local text
  text=$("$wine_run" reg query "$key" 2>/dev/null) && tr -d '\r' <<<"$text"
  return 0
}
# A value of the uninstall entry: "TYPE DATA".
value() { entry | awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'; }
# The uninstaller copies itself away and returns at once: done when its entry and file are gone.
uninstall() {
  local status=0
  "$wine_run" "$installed/uninstall.exe" /S "$@" >>"$work/setup.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the uninstaller ($*) ended with status $status"
  wait_for 300 bash -c "[ ! -e '$installed/uninstall.exe' ] && ! '$wine_run' reg query '$key'" ||
    fail "the uninstaller ($*) did not finish in 30 s"
}
# Started through the launcher, which is stopped at the end with the program.
start() {
  "$wine_run" "$@" >>"$work/programs.log" 2>&1 &
  started=$!
  pids+=("$started")
}

install /DESKTOP
for file in "${programs[@]}"; do
  [ -f "$installed/$file" ] || fail "$file is not in $installed"
done
cmp -s "$counter_exe" "$installed/ddz-counter.exe" || fail "the installed counter is not the build's"
resources=$("$windres" -i "$installed/ddz-counter.exe" -J coff -O rc 2>&1) || true
grep -qF "\"ProductVersion\", \"$version\"" <<<"$resources" ||
  fail "the installed counter has no version resource of $version"
for link in "$start_menu_link" "$desktop_link"; do
  [ -f "$link" ] || { fail "no shortcut $link"; continue; }
  # The target (held in the ANSI code page) and the icon (in UTF-16) are the installed counter.
  [ "$( (strings "$link"; strings -el "$link") | grep -c 'Programs\\ddz-counter\\ddz-counter.exe$')" -ge 2 ] ||
    fail "the shortcut $link does not lead to the installed counter with its icon"
done
for expected in "DisplayName=REG_SZ ddz-counter" "DisplayVersion=REG_SZ $version" \
    "Publisher=REG_SZ the ddz-counter developers" "NoModify=REG_DWORD 0x1"; do
  [ "$(value "${expected%%=*}")" = "${expected#*=}" ] ||
    fail "the uninstall entry's ${expected%%=*} is '$(value "${expected%%=*}")', not '${expected#*=}'"
done
for name in DisplayIcon UninstallString QuietUninstallString InstallLocation; do
  value "$name" | grep -qF 'Programs\ddz-counter' ||
    fail "the uninstall entry's $name is '$(value "$name")'"
done
size=$(value EstimatedSize | awk '{print $2}')
# In KiB: about what the programs take.
programs_kib=$(( $(cat "${programs[@]/#/$installed/}" | wc -c) / 1024 ))
[ -n "$size" ] && [ $((size)) -ge $((programs_kib - 8)) ] && [ $((size)) -le $((programs_kib + 64)) ] ||
  fail "the uninstall entry's EstimatedSize is '$size', the programs take $programs_kib KiB"

# The installed counter beside the stand-in for a deal, its recording and the stand-in's truth in
# a folder of Chinese characters and a space, given on the command line.
chinese=$prefix/wine/drive_c/记牌器\ test
mkdir -p "$chinese"
start "$installed/ddz-counter.exe" --record 'C:\记牌器 test\rec'
counter=$started
wait_for 300 visible VexoMain || fail "the installed counter shows no main window"
start "$table_exe" --seed 31 --deals 1 --speed 2 --truth 'C:\记牌器 test\truth.json'
table=$started
wait_for 1200 bash -c "! kill -0 $table" || fail "the table did not end its deal in 120 s"
lines() { cat "$journal"/*.jsonl 2>/dev/null | wc -l; }
wait_for 50 test "$(lines)" -eq 1 || fail "the journal under $journal has $(lines) lines, not 1"
[ -f "$chinese/truth.json" ] || fail "the stand-in wrote no truth into $chinese"
"$here/journal_matches_truth.py" "$chinese/truth.json" "$journal" ||
  fail "the installed counter's journal does not agree with the truth"
[ "$(find "$chinese/rec" -name '*.png' 2>/dev/null | wc -l)" -gt 0 ] ||
  fail "the installed counter recorded nothing into $chinese/rec"
[ -f "$installed/DDZsetup.qrt" ] || fail "the installed counter keeps no settings beside itself"

# Installed again over it while the counter runs: the counter is closed, its files replaced, the
# player's files kept.
settings_before=$(md5sum <"$installed/DDZsetup.qrt")
journal_before=$(cat "$journal"/*.jsonl | md5sum)
install
wait_for 100 bash -c "! kill -0 $counter" || fail "installing over the counter left it running"
[ "$(md5sum <"$installed/DDZsetup.qrt")" = "$settings_before" ] ||
  fail "installing over an installation changed the settings"
[ "$(cat "$journal"/*.jsonl | md5sum)" = "$journal_before" ] ||
  fail "installing over an installation changed the journal"
[ "$(entry | grep -c '^ *DisplayName ')" -eq 1 ] || fail "installing again left the entry as: $(entry)"

uninstall
for file in "${programs[@]}"; do
  [ ! -e "$installed/$file" ] || fail "the uninstaller left $file"
done
[ ! -e "$start_menu_link" ] || fail "the uninstaller left the Start-menu shortcut"
[ ! -e "$desktop_link" ] || fail "the uninstaller left the desktop shortcut"
[ -z "$(entry)" ] || fail "the uninstaller left its entry"
[ "$(cat "$journal"/*.jsonl 2>/dev/null | md5sum)" = "$journal_before" ] ||
  fail "the uninstaller did not keep the journal"
[ -f "$installed/DDZsetup.qrt" ] || fail "the uninstaller did not keep the settings"
[ -f "$log_folder/ddz-counter.log" ] || fail "the uninstaller did not keep the log"

# Asked to, it takes the player's files too, and the folder with them.
install
uninstall /REMOVEDATA
for gone in "$installed" "$app_data/ddz-counter" "$log_folder"; do
  [ ! -e "$gone" ] || fail "the uninstaller asked to remove everything left $gone: $(ls -A "$gone")"
done

if [ "$failed" -ne 0 ]; then
  echo "--- setup and programs' output" >&2
  cat "$work/setup.log" "$work/programs.log" >&2
fi
[ "$failed" -eq 0 ] && echo "installed, followed a deal, installed over, uninstalled twice"
exit "$failed"
