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
installe_paquets cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-liberation fonts-dejavu-core python3
if [ "$mode" = test ]; then
  # pdftotext reads the exported pages back; without it that test checks the SVG text only.
  # bash-completion loads the CLI's completion in its test, which is skipped without it.
  installe_paquets poppler-utils bash-completion
fi
if [ "$mode" = paquet ]; then
  # CPack reads the package's dependencies off the programs with dpkg-shlibdeps (dpkg-dev),
  # which it runs only when file is there too.
  installe_paquets file dpkg-dev
fi

# The "release" preset of CMakePresets.json builds into build/; VERBARIUM_BUILD_DIR moves it
# elsewhere, with the same settings. VERBARIUM_CMAKE_ARGS adds cache settings (the CI's -Werror).
build=${VERBARIUM_BUILD_DIR:-build}
if [ -n "${VERBARIUM_BUILD_DIR:-}" ]; then
  cmake --preset release -B "$build" ${VERBARIUM_CMAKE_ARGS:-}
  cmake --build "$build"
else
  cmake --preset release ${VERBARIUM_CMAKE_ARGS:-}
  cmake --build --preset release
fi

case "$mode" in
  run)
    # The lists are opened by their bare names in the current folder; the folder may be absolute.
    programme=$(realpath -m "$build/app/Verbarium")
    cd data
    exec "$programme" ;;
  test)
    if [ -n "${VERBARIUM_BUILD_DIR:-}" ]; then
      ctest --test-dir "$build" --output-on-failure
    else
      ctest --preset release
    fi ;;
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
