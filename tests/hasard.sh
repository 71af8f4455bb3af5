#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The random user for a long run: ACTIONS actions (10000 by default) from SEED, in the build
# folder given (by default the sanitizer build of the "asan" preset, made when missing).
# Usage: tests/hasard.sh [ACTIONS [SEED [BUILD_FOLDER]]]
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-10000}
graine=${2:-20261215}
build=${3:-}
if [ -z "$build" ]; then
  cmake --preset asan > /dev/null
  cmake --build --preset asan --target tst_utilisateur_hasard
  build=build-asan
fi
programme=$(find "$build" -name tst_utilisateur_hasard -type f -perm -u+x | head -1)
[ -n "$programme" ] || { echo "hasard.sh: no tst_utilisateur_hasard in $build" >&2; exit 1; }
debut=$(date +%s)
QT_QPA_PLATFORM=offscreen VERBARIUM_HASARD_ACTIONS="$actions" VERBARIUM_HASARD_GRAINE="$graine" "$programme"
echo "hasard.sh: $actions actions, graine $graine, $(( $(date +%s) - debut )) s"
