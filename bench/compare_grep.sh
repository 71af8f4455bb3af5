#!/bin/sh
# SPDX-License-Identifier: MPL-2.0
# Times `verbarium-cli cherche --filtre '?AB??S'` against `grep -E` over the same
# Noms_communs.txt, in one run, and prints the ratio.
# Usage: bench/compare_grep.sh [path/to/verbarium-cli] [data folder] [repetitions]
set -eu

ici=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$ici/../build/cli/verbarium-cli}
donnees=${2:-$ici/../data}
fois=${3:-20}

[ -x "$cli" ] || { echo "compare_grep: no verbarium-cli at $cli" >&2; exit 1; }
[ -f "$donnees/Noms_communs.txt" ] || { echo "compare_grep: no Noms_communs.txt in $donnees" >&2; exit 1; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
cd "$donnees"

# The CLI loads both lists at every call, as the program does at start-up;
# grep reads the common-noun file only. Lines end with CR LF.
cr=$(printf '\r')
motif="^[A-Z]AB[A-Z][A-Z]S$cr?\$"

releve=$(mktemp)
trap 'rm -f "$releve"' EXIT

maintenant() { date +%s%N; }
# CPU time (user + system, microseconds) of the finished children so far: a busy machine
# stretches wall-clock time but not this. `times` must run in this shell, not in $(...).
cpu_enfants() {
    times >"$releve"
    awk 'NR == 2 {
        t = 0
        for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
        printf "%d\n", t * 1000000 }' "$releve"
}

lance_cli() { "$cli" cherche --filtre '?AB??S' --dico communs --max 40000; }
lance_grep() { LC_ALL=C grep -E "$motif" Noms_communs.txt || true; }

cpu_enfants >"$releve.0"
debut=$(maintenant)
i=0
while [ "$i" -lt "$fois" ]; do lance_cli >/dev/null 2>&1; i=$((i + 1)); done
t_cli=$(($(maintenant) - debut))
cpu_enfants >"$releve.1"
debut=$(maintenant)
i=0
while [ "$i" -lt "$fois" ]; do lance_grep >/dev/null; i=$((i + 1)); done
t_grep=$(($(maintenant) - debut))
cpu_enfants >"$releve.2"
c_cli=$(($(cat "$releve.1") - $(cat "$releve.0")))
c_grep=$(($(cat "$releve.2") - $(cat "$releve.1")))
rm -f "$releve.0" "$releve.1" "$releve.2"

# Both must find the same words (grep also sees the 101 header lines, which never match).
n_cli=$(lance_cli 2>/dev/null | grep -c '^[A-Z]' || true)
n_grep=$(lance_grep | wc -l)

echo "pattern ?AB??S over $(wc -l <Noms_communs.txt) lines, $fois runs each"
echo "verbarium-cli: $n_cli words, $((t_cli / fois / 1000)) us wall, $((c_cli / fois)) us CPU per run (both lists loaded each time)"
echo "grep -E:       $n_grep words, $((t_grep / fois / 1000)) us wall, $((c_grep / fois)) us CPU per run"
awk -v a="$t_cli" -v b="$t_grep" -v c="$c_cli" -v d="$c_grep" 'BEGIN {
    if (b > 0) printf "ratio verbarium-cli / grep: %.1f (wall)", a / b
    if (d > 0) printf ", %.1f (CPU)", c / d
    printf "\n" }'
