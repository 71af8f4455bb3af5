#!/usr/bin/env bash
# Screenshots of the window under Xvfb: the search page with "Exemples" (at start and after a
# search), the crossword page
# with "Mots croisés", "Statistiques", then "Aide" and "A propos". Usage: tools/captures.sh OUTPUT_FOLDER [PROGRAM]
# The program runs in data/ (its lists are opened there) with a throw-away data home.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
sortie=$(mkdir -p "$1" && cd "$1" && pwd)
programme=$(realpath "${2:-$racine/build/app/Verbarium}")
for outil in xvfb-run import xdotool; do
  command -v "$outil" >/dev/null || { echo "missing: $outil" >&2; exit 1; }
done

maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT

XDG_DATA_HOME="$maison" xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  set -euo pipefail
  cd "$1/data"
  "$2" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  for _ in $(seq 50); do
    fen=$(xdotool search --name "^Verbarium$" 2>/dev/null | head -1) && [ -n "$fen" ] && break
    sleep 0.2
  done
  sleep 1
  # Tab positions, relative to the window: left notebook "Mots croisés" and right notebook "Statistiques".
  clique() { xdotool mousemove --window "$fen" "$1" "$2" click 1; sleep 0.5; }
  import -window root "$3/recherche.png"
  # A search from the page "Exemples": "R*DRON" in the filter field, then "Cherche les mots".
  clique 291 75
  xdotool type --delay 50 "r*dron"
  clique 291 264
  import -window root "$3/recherche-rdron.png"
  clique '"${CLIC_MOTS_CROISES:-160 28}"'
  import -window root "$3/mots-croises.png"
  clique '"${CLIC_STATISTIQUES:-1127 28}"'
  import -window root "$3/statistiques.png"
  clique 942 28
  import -window root "$3/aide.png"
  clique 1190 28
  import -window root "$3/a-propos.png"
' _ "$racine" "$programme" "$sortie"
ls "$sortie"/*.png
