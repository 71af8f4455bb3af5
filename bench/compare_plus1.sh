#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Whole-process time of one-shot "tirage + 1" over a seven-letter rack,
# `verbarium-cli cherche --lettres ESARINT --ordre plus1`, against its yardstick, the plain
# search with a blank for the board letter (`--filtre '????????' --lettres 'ESARINT?'`), run in
# pairs (one of each, alternately) so that both see the same machine load. Prints each median
# and the median of the paired ratios.
# Usage: bench/compare_plus1.sh [path/to/verbarium-cli] [data folder] [pairs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$ici/../build/cli/verbarium-cli}
donnees=${2:-$ici/../data}
paires=${3:-40}

[ -x "$cli" ] || { echo "compare_plus1: no verbarium-cli at $cli" >&2; exit 1; }
[ -f "$donnees/Noms_communs.txt" ] || { echo "compare_plus1: no Noms_communs.txt in $donnees" >&2; exit 1; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
cd "$donnees"

lance_plus1() { "$cli" cherche --lettres ESARINT --ordre plus1; }
lance_blanc() { "$cli" cherche --filtre '????????' --lettres 'ESARINT?'; }

lance_plus1 >/dev/null 2>&1
lance_blanc >/dev/null 2>&1
t_plus1=() t_blanc=()
for ((i = 0; i < paires; i++)); do
  a=$EPOCHREALTIME; lance_plus1 >/dev/null 2>&1; b=$EPOCHREALTIME
  lance_blanc >/dev/null 2>&1; c=$EPOCHREALTIME
  t_plus1+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.0f", (b - a) * 1e6 }')")
  t_blanc+=("$(awk -v b="$b" -v c="$c" 'BEGIN { printf "%.0f", (c - b) * 1e6 }')")
done
mediane() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratios=()
for ((i = 0; i < paires; i++)); do
  ratios+=("$(awk -v p="${t_plus1[$i]}" -v q="${t_blanc[$i]}" 'BEGIN { printf "%.3f", p / q }')")
done
echo "plus1 (ESARINT): median $(awk -v t="$(mediane "${t_plus1[@]}")" 'BEGIN { printf "%.1f", t / 1000 }') ms"
echo "blank search (ESARINT?, ????????): median $(awk -v t="$(mediane "${t_blanc[@]}")" 'BEGIN { printf "%.1f", t / 1000 }') ms"
echo "median paired ratio plus1 / blank search: $(mediane "${ratios[@]}")"
