#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Start-up to the window painted against an empty Qt window of the same size, in alternating
# pairs; prints both medians (launch to end of first paint) and their ratio.
# Usage: bench/compare_demarrage.sh [build folder] [runs]
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd)
fois=${2:-20}
fenetre=$build/bench/verbarium_demarrage
minimale=$build/bench/verbarium_demarrage_minimal
for p in "$fenetre" "$minimale"; do
  [ -x "$p" ] || { echo "compare_demarrage: no $p (configure with -DVERBARIUM_BENCH=ON)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

releve=$(mktemp)
# A cache folder of its own: the tables' image is one per cache folder, and a run from another
# checkout (other lists' files) would replace it, so that the window would parse the lists again.
cache=$(mktemp -d)
trap 'rm -f "$releve" "$releve".*; rm -rf "$cache"' EXIT
export XDG_CACHE_HOME=$cache
# The launch instant is taken just before exec, in this shell: no process of its own.
lance() { VERBARIUM_T0=$(( ${EPOCHREALTIME/./} * 1000 )) "$1" 2>/dev/null; }
# The first launch writes the image the others restore.
lance "$fenetre" >/dev/null
lance "$minimale" >/dev/null
for ((i = 0; i < fois; i++)); do
  lance "$fenetre" >>"$releve.fenetre"
  lance "$minimale" >>"$releve.minimale"
done
mediane() { sort -g "$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
m_fenetre=$(mediane "$releve.fenetre")
m_minimale=$(mediane "$releve.minimale")
echo "platform $QT_QPA_PLATFORM, $fois runs each, launch to first paint over (median)"
echo "Verbarium window:   $m_fenetre ms"
echo "minimal Qt window:  $m_minimale ms"
awk -v a="$m_fenetre" -v b="$m_minimale" 'BEGIN { if (b > 0) printf "ratio: %.2f\n", a / b }'
