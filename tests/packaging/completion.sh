#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The bash completion of verbarium-cli completes what "verbarium-cli --help" offers: its
# commands, each command's options and nothing else, the fixed values of options and
# arguments, grid files. Exits 77 (skipped) when bash-completion is not installed.
# Usage: completion.sh VERBARIUM_CLI COMPLETION_FILE
set -uo pipefail
programme=$1
script=$2
ici=$(cd "$(dirname "$0")" && pwd)

bibliotheque=""
for f in /usr/share/bash-completion/bash_completion /etc/bash_completion; do
  [ -r "$f" ] && { bibliotheque=$f; break; }
done
if [ -z "$bibliotheque" ]; then
  echo "bash-completion is not installed (Debian package bash-completion): skipped"
  exit 77
fi
# shellcheck disable=SC1090
source "$bibliotheque"
# shellcheck disable=SC1090
source "$script"

fautes=0
faute() { echo "FAIL: $*"; fautes=$((fautes + 1)); }

# The words offered for a command line whose last word is being typed.
complete_ligne() {
  local ligne=$1
  read -ra COMP_WORDS <<<"$ligne"
  [[ $ligne == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$ligne
  COMP_POINT=${#ligne}
  COMPREPLY=()
  _verbarium_cli verbarium-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | tr '\n' ' ' | sed 's/ $//'
}

attendu() {
  local ligne=$1 voulu obtenu
  voulu=$(tr ' ' '\n' <<<"$2" | sed '/^$/d' | sort -u | tr '\n' ' ' | sed 's/ $//')
  obtenu=$(complete_ligne "$ligne")
  [ "$obtenu" = "$voulu" ] || faute "«${ligne}<TAB>» gives «$obtenu», expected «$voulu»"
}

# What --help offers, one fact per line (see aide_cli.py).
aide=$("${PYTHON:-python3}" "$ici/aide_cli.py" "$programme") || { echo "FAIL: cannot read $programme --help"; exit 1; }
[ -n "$aide" ] || { echo "FAIL: $programme --help offers nothing"; exit 1; }

attendu "verbarium-cli " "$(awk '$1 == "commande" {print $2}' <<<"$aide")"
attendu "verbarium-cli --dico " ""
while read -r _ commande; do
  [[ $commande == -* ]] && continue
  attendu "verbarium-cli $commande --" "$(awk -v c="$commande" '$1 == "option" && $2 == c {print $3}' <<<"$aide")"
done < <(grep '^commande ' <<<"$aide")
while read -r _ commande option valeurs; do
  attendu "verbarium-cli $commande $option " "$valeurs"
  attendu "verbarium-cli $commande $option ${valeurs:0:1}" \
    "$(tr ' ' '\n' <<<"$valeurs" | grep "^${valeurs:0:1}" | tr '\n' ' ')"
done < <(grep '^valeurs ' <<<"$aide")
# The fourth argument of croise (the grid, the row, the column, then the direction).
while read -r _ commande valeurs; do
  [ "$commande" = croise ] && attendu "verbarium-cli croise g.txt 3 1 " "$valeurs"
done < <(grep '^arguments ' <<<"$aide")

# Grid files for the grid commands, in the current folder; the export's formats by extension.
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
touch 'grille.txt' 'autre.txt' 'image.png' 'note.md'
for commande in croise verifie remplit exporte; do
  attendu "verbarium-cli $commande gr" "grille.txt"
done
# The output may be a grid text too (.txt), never another file.
attendu "verbarium-cli exporte grille.txt " "autre.txt grille.txt image.png"
attendu "verbarium-cli remplit grille.txt --sortie a" "autre.txt"
attendu "verbarium-cli cherche --max " ""

if [ "$fautes" -gt 0 ]; then
  echo "$fautes failure(s)"
  exit 1
fi
echo "completion of verbarium-cli: ok"
