#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Whole-process time of a one-shot pattern query, `verbarium-cli cherche --filtre '?AB??S'`,
# against `grep -xE` over the same common nouns (one word per line, LF ends), run in pairs
# (one of each, alternately) so that both see the same machine load. Prints each median and
# the median of the paired ratios.
# Usage: bench/compare_grep.sh [path/to/verbarium-cli] [data folder] [pairs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$ici/../build/cli/verbarium-cli}
donnees=${2:-$ici/../data}
paires=${3:-40}

[ -x "$cli" ] || { echo "compare_grep: no verbarium-cli at $cli" >&2; exit 1; }
[ -f "$donnees/Noms_communs.txt" ] || { echo "compare_grep: no Noms_communs.txt in $donnees" >&2; exit 1; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
cd "$donnees"

# The words as grep users keep them: no header, LF line ends.
mots=$(mktemp)
trap 'rm -f "$mots"' EXIT
tail -n +102 Noms_communs.txt | tr -d '\r' >"$mots"

lance_cli() { "$cli" cherche --filtre '?AB??S' --dico communs --max 40000; }
lance_grep() { LC_ALL=C grep -xE '[A-Z]AB[A-Z][A-Z]S' "$mots" || true; }

# Both must find the same words.
n_cli=$(lance_cli 2>/dev/null | grep -c '^[A-Z]' || true)
n_grep=$(lance_grep | wc -l)
[ "$n_cli" -eq "$n_grep" ] || { echo "compare_grep: $n_cli words from verbarium-cli, $n_grep from grep" >&2; exit 1; }

# One warm-up each, then the pairs; EPOCHREALTIME costs no process of its own.
lance_cli >/dev/null 2>&1
lance_grep >/dev/null
t_cli=() t_grep=()
for ((i = 0; i < paires; i++)); do
  a=$EPOCHREALTIME; lance_cli >/dev/null 2>&1; b=$EPOCHREALTIME
  lance_grep >/dev/null; c=$EPOCHREALTIME
  t_cli+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.0f", (b - a) * 1e6 }')")
  t_grep+=("$(awk -v b="$b" -v c="$c" 'BEGIN { printf "%.0f", (c - b) * 1e6 }')")
done

printf '%s\n' "${t_cli[@]}" >"$mots.cli"
printf '%s\n' "${t_grep[@]}" >"$mots.grep"
echo "pattern ?AB??S over $(wc -l <"$mots") common nouns, $paires pairs, $n_cli words found by each"
paste "$mots.cli" "$mots.grep" | sort -n -k1,1 | awk '{ a[NR] = $1 } END { printf "verbarium-cli: %d us (median, whole process, both lists loaded)\n", a[int((NR + 1) / 2)] }'
sort -n "$mots.grep" | awk '{ a[NR] = $1 } END { printf "grep -xE:      %d us (median)\n", a[int((NR + 1) / 2)] }'
paste "$mots.cli" "$mots.grep" | awk '$2 > 0 { print $1 / $2 }' | sort -g |
  awk '{ a[NR] = $1 } END { printf "ratio verbarium-cli / grep -xE: %.2f (median of the pairs)\n", a[int((NR + 1) / 2)] }'
rm -f "$mots.cli" "$mots.grep"
