#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds the fuzz targets with clang (ASan + UBSan, no recovery) and runs each for a bounded time
# from its seed corpus. A crash stops the run; its input is left in BUILD/crashes/.
# Usage: fuzz/run.sh [seconds per target, default 60]
# BUILD is build-fuzz (the fuzz preset's folder), or the folder VERBARIUM_FUZZ_BUILD names.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes=${1:-60}
construction=${VERBARIUM_FUZZ_BUILD:-build-fuzz}

source tools/paquets.sh
installe_paquets clang libclang-rt-14-dev cmake ninja-build qt6-base-dev

cmake --preset fuzz -B "$construction"
cmake --build "$construction"

mkdir -p "$construction/crashes"
# Absolute: most targets work in a folder of their own.
crashes=$(cd "$construction/crashes" && pwd)
for cible in fuzz/corpus/*/; do
  nom=$(basename "$cible")
  travail=$(mktemp -d)
  cp -r "$cible". "$travail"
  echo "== $nom (${secondes}s)"
  rc=0
  (cd "$construction" && "./fuzz/$nom" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/$nom-" -print_final_stats=1 "$travail" > "$travail.log" 2>&1) || rc=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)|ERROR|SUMMARY|invariant broken|runtime error' "$travail.log" || true
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$travail.log" >&2
    echo "$nom: failed (status $rc), input kept in $construction/crashes/" >&2
    exit 1
  fi
  rm -f "$travail.log"
  rm -rf "$travail"
done
