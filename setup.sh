#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the program (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

source tools/paquets.sh
installe_paquets cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core python3

build=${VERBARIUM_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VERBARIUM_CMAKE_ARGS:-}
cmake --build "$build"

if [ "$mode" = run ]; then
  # The lists are opened by their bare names in the current folder.
  cd data
  exec "../$build/app/Verbarium"
fi
ctest --test-dir "$build" --output-on-failure
