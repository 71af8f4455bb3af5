#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# A long fuzzing campaign: every target for its share of HOURS (in turn, or PARALLEL at a time),
# then the new inputs merged into fuzz/corpus/<target> with -merge=1, which keeps only inputs that
# add coverage (the committed corpus stays small). Prints executions and executions per second
# per target, and adds them to BUILD/campagne/cumul.tsv (target, executions, seconds).
# A crash stops that target; its input is left in BUILD/crashes/ and the status is non-zero.
# BUILD is build-fuzz (the fuzz preset's folder), or the folder VERBARIUM_FUZZ_BUILD names.
# With TARGET names, only those run (each then gets HOURS * PARALLEL / their number). With
# VERBARIUM_FUZZ_OBJECTIF=N, a target stops once its executions in cumul.tsv reach N, and one
# that has reached it is skipped: its time is not given to the others.
# Usage: fuzz/campagne.sh HOURS [PARALLEL] [TARGET...]     e.g. nice fuzz/campagne.sh 0.5
set -euo pipefail
cd "$(dirname "$0")/.."
heures=${1:?"usage: fuzz/campagne.sh HOURS [PARALLEL] [TARGET...]"}
paralleles=${2:-1}
shift $(($# < 2 ? $# : 2))
objectif=${VERBARIUM_FUZZ_OBJECTIF:-0}
construction=${VERBARIUM_FUZZ_BUILD:-build-fuzz}

source tools/paquets.sh
installe_paquets clang libclang-rt-14-dev cmake ninja-build qt6-base-dev

cmake --preset fuzz -B "$construction" >/dev/null
cmake --build "$construction"

cibles=("$@")
if [ "${#cibles[@]}" -eq 0 ]; then
  for d in fuzz/corpus/*/; do cibles+=("$(basename "$d")"); done
fi
for nom in "${cibles[@]}"; do
  [ -d "fuzz/corpus/$nom" ] || { echo "no such target: $nom" >&2; exit 2; }
done
# Each target's share of the wall time, PARALLEL running at once.
secondes=$(awk -v h="$heures" -v n="${#cibles[@]}" -v p="$paralleles" \
  'BEGIN { s = int(h * 3600 * p / n); if (s < 1) s = 1; print s }')
# Absolute paths: the targets change folder, and libFuzzer reads the seed files lazily.
racine=$PWD
construction=$(cd "$construction" && pwd)
travail=$construction/campagne
mkdir -p "$travail" "$construction/crashes"
echo "== ${#cibles[@]} targets, ${secondes}s each, $paralleles at a time"

# One target: fuzz from a copy of its corpus, then merge what it found back, minimised.
une_cible() {
  local nom=$1
  local dossier="$travail/$nom"
  local limite=()
  if [ "$objectif" -gt 0 ]; then
    local faites
    faites=$(awk -F'\t' -v n="$nom" '$1 == n { e += $2 } END { printf "%d", e }' "$travail/cumul.tsv" 2>/dev/null || echo 0)
    if [ "$faites" -ge "$objectif" ]; then
      echo "$nom: $faites executions already, goal reached"
      return 0
    fi
    limite=(-runs=$((objectif - faites)))
  fi
  rm -rf "$dossier" && mkdir -p "$dossier/nouveau" "$dossier/fusion"
  cp -r "$racine/fuzz/corpus/$nom/." "$dossier/nouveau/"
  local rc=0
  local debut=$SECONDS
  "$construction/fuzz/$nom" "${limite[@]}" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$construction/crashes/$nom-" -print_final_stats=1 "$dossier/nouveau" \
    >"$dossier/journal" 2>&1 || rc=$?
  local execs
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dossier/journal" | tail -n 1)
  execs=${execs:-0}
  local duree=$((SECONDS - debut > 0 ? SECONDS - debut : 1))
  if [ "$rc" -ne 0 ]; then
    tail -n 30 "$dossier/journal" >&2
    echo "$nom: FAILED (status $rc) after $execs executions; input in $construction/crashes/" >&2
    return 1
  fi
  "$construction/fuzz/$nom" -merge=1 "$dossier/fusion" "$racine/fuzz/corpus/$nom" "$dossier/nouveau" \
    >"$dossier/fusion.journal" 2>&1
  rm -rf "fuzz/corpus/$nom" && mv "$dossier/fusion" "fuzz/corpus/$nom"
  printf '%s\t%s\t%s\n' "$nom" "$execs" "$duree" >>"$travail/cumul.tsv"
  printf '%-20s %12s executions %9s/s  corpus %s files\n' "$nom" "$execs" "$((execs / duree))" \
    "$(ls "fuzz/corpus/$nom" | wc -l)"
}

echec=0
en_cours=0
for nom in "${cibles[@]}"; do
  une_cible "$nom" &
  en_cours=$((en_cours + 1))
  if [ "$en_cours" -ge "$paralleles" ]; then
    wait -n || echec=1
    en_cours=$((en_cours - 1))
  fi
done
while [ "$en_cours" -gt 0 ]; do
  wait -n || echec=1
  en_cours=$((en_cours - 1))
done

echo "== all campaigns so far ($travail/cumul.tsv)"
awk -F'\t' '{ e[$1] += $2; s[$1] += $3 } END { for (n in e) printf "%-20s %12d executions in %ds\n", n, e[n], s[n] }' \
  "$travail/cumul.tsv" | sort
exit "$echec"
