#!/usr/bin/env bash
# The layers check over both builds' files: the Linux build's link graph as configured, and the
# Windows build's, configured here (with the mingw-w64 cross compiler, nothing built) so that the
# files only Windows compiles are checked without a Windows build.
#   layers_of_both_builds.sh PYTHON SOURCE LINUX_GRAPH WORK_DIR ART_PACK_TOOL
set -euo pipefail
python=$1 source=$2 linux_graph=$3 work=$4 art_pack=$5

mkdir -p "$work"
if ! cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DDDZ_ART_PACK_TOOL="$art_pack" >"$work/configure.log" 2>&1; then
  echo "configuring the Windows build for its link graph failed ($work/configure.log):"
  tail -n 20 "$work/configure.log"
  exit 1
fi
exec "$python" "$source/tests/layers/check_includes.py" --source "$source" \
  --graph "linux=$linux_graph" --graph "windows=$work/build/tests/layers/link_graph.tsv"
