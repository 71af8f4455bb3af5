#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Installs what is missing on Debian 12, builds, then starts the program (run), runs every test
# (test) or writes the Debian package into BUILD_FOLDER/paquet/ (paquet).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  run|test|paquet) ;;
  *) echo "usage: $0 run|test|paquet" >&2; exit 2 ;;
esac

source tools/paquets.sh
installe_paquets cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core python3
if [ "$mode" = paquet ]; then
  # CPack reads the package's dependencies off the programs with dpkg-shlibdeps (dpkg-dev),
  # which it runs only when file is there too.
  installe_paquets file dpkg-dev
fi

build=${VERBARIUM_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VERBARIUM_CMAKE_ARGS:-}
cmake --build "$build"

case "$mode" in
  run)
    # The lists are opened by their bare names in the current folder.
    cd data
    exec "../$build/app/Verbarium" ;;
  test)
    ctest --test-dir "$build" --output-on-failure ;;
  paquet)
    sortie=$(realpath -m "$build/paquet")
    # A package left by an earlier version must not be taken for this one.
    rm -f "$sortie"/*.deb
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$sortie"
    for deb in "$sortie"/*.deb; do
      echo "$deb"
      dpkg-deb -f "$deb" Package Version Depends
    done ;;
esac
