#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Screenshots of the window under Xvfb, cropped to the window: the two left-hand pages as the
# README shows them, "Recherche de mots" after the search "r*dron" and "Mots croisés" with a
# restored grid and the proposals for a horizontal word. With "tout", also the right-hand pages
# "Statistiques", "Aide" and "A propos" and the window at start.
# Usage: tools/captures.sh OUTPUT_FOLDER [PROGRAM [tout]]   (README images: tools/captures.sh docs)
# The program runs in data/ (its lists are opened there) with a throw-away data home.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
sortie=$(mkdir -p "$1" && cd "$1" && pwd)
programme=$(realpath "${2:-$racine/build/app/Verbarium}")
tout=${3:-}
# Debian packages of xvfb-run (with xauth), import and xdotool, installed when missing.
source "$racine/tools/paquets.sh"
installe_paquets xvfb xauth imagemagick xdotool

maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
# The crossword that the start-up restores: 6 rows of 8 squares, CR LF between rows.
mkdir -p "$maison/Verbarium"
printf '%s\r\n' 'MAISON*-' 'A*----*-' 'R-------' 'S--*----' '*----*--' | tr -d '\n' >"$maison/Verbarium/Mots croisés.txt"
printf '%s' '--------' >>"$maison/Verbarium/Mots croisés.txt"

# -noreset: a server reset when a short-lived client leaves would refuse the program's connection.
XDG_DATA_HOME="$maison" xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bash -c '
  set -euo pipefail
  cd "$1/data"
  "$2" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  for _ in $(seq 50); do
    fen=$(xdotool search --name "^Verbarium$" 2>/dev/null | head -1) && [ -n "$fen" ] && break
    sleep 0.2
  done
  sleep 1
  # Places relative to the window. Squares of the crossword grid: column c, row r at
  # (96 + 22 (c - 1), 252 + 22 (r - 1)).
  clique() { xdotool mousemove --window "$fen" "$1" "$2" click 1; sleep 0.5; }
  capture() { import -window "$fen" -strip -define png:exclude-chunks=date,time "$3/$1.png"; }
  [ "$4" != tout ] || capture depart "" "$3"
  # A search from the page "Exemples": "R*DRON" in the filter field, then "Cherche les mots".
  clique 291 75
  xdotool type --delay 50 "r*dron"
  clique 291 264
  capture recherche "" "$3"
  # Left notebook "Mots croisés"; the square of row 3, column 1; "Mot horizontal".
  clique '"${CLIC_MOTS_CROISES:-160 28}"'
  clique 96 296
  clique 465 106
  capture mots-croises "" "$3"
  if [ "$4" = tout ]; then
    clique '"${CLIC_STATISTIQUES:-1127 28}"'
    capture statistiques "" "$3"
    clique 942 28
    capture aide "" "$3"
    clique 1190 28
    capture a-propos "" "$3"
  fi
' _ "$racine" "$programme" "$sortie" "$tout"
ls "$sortie"/*.png
