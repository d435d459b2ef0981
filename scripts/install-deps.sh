#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  cmake make g++ pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev nlohmann-json3-dev libspdlog-dev libfmt-dev qt6-base-dev qt6-qpa-plugins
  fonts-wqy-microhei fonts-dejavu-core
  libxcb1-dev libxcb-shm0-dev libxcb-damage0-dev libxcb-composite0-dev libxcb-randr0-dev libxcb-ewmh-dev
  libxcb-icccm4-dev xvfb openbox x11-xserver-utils weston xwayland picom qt6-wayland
  xdotool wmctrl x11-utils procps xrestop
  dpkg-dev file desktop-file-utils man-db
  python3 python3-jsonschema
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest libstb-dev nsis libcli11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
