#!/usr/bin/env bash
# Screen-reader check of the window: starts a virtual display, a D-Bus session and the AT-SPI
# bus, runs the program in its lists' folder with Qt's accessibility bridge on, then lets
# accessibilite.py drive it by accessible names only.
# Usage: packaging/accessibilite.sh [PROGRAM [LISTS_FOLDER]]   (defaults: build/app/Verbarium, data)
# Installs its Debian packages when they are missing (Debian 12, as root or with sudo).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
programme=$(realpath "${1:-$racine/build/app/Verbarium}")
listes=$(realpath "${2:-$racine/data}")
[ -x "$programme" ] || { echo "programme introuvable : $programme" >&2; exit 1; }

paquets=(xvfb xauth dbus-daemon at-spi2-core python3 python3-pyatspi)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${manquants[@]}"
fi

# A throw-away home for the saved crossword and the runtime files: the user's own stay untouched.
provisoire=$(mktemp -d)
trap 'rm -rf "$provisoire"' EXIT
mkdir -m 700 "$provisoire/run"
export XDG_DATA_HOME="$provisoire/donnees" XDG_CONFIG_HOME="$provisoire/config" XDG_RUNTIME_DIR="$provisoire/run"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

# The Debian interpreter: pyatspi is a Debian package, not in any other Python.
timeout 240 xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- bash -c '
  set -uo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  (cd "$2" && exec "$1") & pid=$!
  trap "kill $pid $bus 2>/dev/null || true" EXIT
  timeout 200 /usr/bin/python3 "$3"
  etat=$?
  if ! kill -0 $pid 2>/dev/null; then
    echo "ÉCHEC : le programme s'\''est arrêté pendant la vérification" >&2
    etat=1
  fi
  exit $etat
' _ "$programme" "$listes" "$racine/packaging/accessibilite.py"
