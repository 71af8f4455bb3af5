#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Screen-reader check of the window: starts a virtual display, a D-Bus session and the AT-SPI
# bus (its registry follows by D-Bus activation), runs the program in the given folder with
# Qt's accessibility bridge on, then lets accessibilite.py drive it by accessible names only.
# Usage: packaging/accessibilite.sh [PROGRAM [FOLDER]]   (defaults: build/app/Verbarium, data)
# FOLDER is the working folder: the lists' own, or any other (the program looks beside itself).
# Installs its Debian packages when they are missing (Debian 12, as root or with sudo).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
# -s: a command on the PATH stays the link the launcher runs.
programme=$(realpath -s "${1:-$racine/build/app/Verbarium}")
listes=$(realpath "${2:-$racine/data}")
[ -x "$programme" ] || { echo "programme introuvable : $programme" >&2; exit 1; }

source "$racine/tools/paquets.sh"
installe_paquets xvfb xdotool dbus-daemon at-spi2-core python3 python3-pyatspi

# A throw-away home for the saved crossword and the runtime files: the user's own stay untouched.
provisoire=$(mktemp -d)
xvfb=""
arrete_xvfb() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
  xvfb=""
}
trap 'arrete_xvfb; rm -rf "$provisoire"' EXIT
mkdir -m 700 "$provisoire/run"
export XDG_DATA_HOME="$provisoire/donnees" XDG_CONFIG_HOME="$provisoire/config" XDG_RUNTIME_DIR="$provisoire/run"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

# Xvfb picks a free display itself and says which once it accepts clients. -noreset: by
# default the server resets when its last client leaves (the AT-SPI bus launcher connects and
# leaves first), and a client that connects during the reset is refused.
demarre_xvfb() {
  : >"$provisoire/affichage"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$provisoire/affichage" 2>"$provisoire/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$provisoire/affichage" ] && break
    sleep 0.1
  done
  [ -s "$provisoire/affichage" ] || return 1
  DISPLAY=":$(head -1 "$provisoire/affichage")"
  export DISPLAY
}

# One run on a fresh display. Exit status 3: the window never opened (the display or the buses
# failed, not the program's accessibility), worth another try.
# No window manager runs: the window is given the keyboard focus by hand, as a desktop would.
# The Debian interpreter: pyatspi is a Debian package, not in any other Python.
passe() {
  demarre_xvfb || return 3
  timeout 240 dbus-run-session -- bash -c '
    set -uo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    (cd "$2" && exec "$1" 2>"$4") & pid=$!
    trap "kill $pid $bus 2>/dev/null || true" EXIT
    fenetre=""
    for _ in $(seq 100); do
      fenetre=$(xdotool search --name "^Verbarium\$" 2>/dev/null | head -1) && [ -n "$fenetre" ] && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.2
    done
    [ -n "$fenetre" ] || exit 3
    timeout 10 xdotool windowfocus --sync "$fenetre" || true
    timeout 200 /usr/bin/python3 "$3"
    etat=$?
    if ! kill -0 $pid 2>/dev/null; then
      echo "ÉCHEC : le programme s'\''est arrêté pendant la vérification" >&2
      etat=1
    fi
    exit $etat
  ' _ "$programme" "$listes" "$racine/packaging/accessibilite.py" "$provisoire/programme.log" \
    2> >(grep -Ev 'Failed to set fd limit|Activating service|Successfully activated service|X connection to .* broken' >&2)
}

for essai in 1 2 3; do
  etat=0
  passe || etat=$?
  arrete_xvfb
  if [ "$etat" -ne 3 ]; then
    [ "$etat" -eq 0 ] || cat "$provisoire/programme.log" >&2
    exit "$etat"
  fi
  echo "essai $essai : la fenêtre « Verbarium » ne s'est pas ouverte sur l'affichage ${DISPLAY:-(aucun)} :" >&2
  cat "$provisoire/programme.log" "$provisoire/xvfb.log" >&2 2>/dev/null || true
done
echo "ÉCHEC : la fenêtre « Verbarium » ne s'ouvre pas" >&2
exit 1
