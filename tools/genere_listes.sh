#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Rewrites data/Noms_communs.txt and data/Noms_propres.dat from the pinned sources:
# installs them (Debian packages with apt-get, npm packages into tools/node_modules),
# builds outil_listes, then runs the generator. Debian 12, as root or with sudo.
set -euo pipefail
outils=$(cd "$(dirname "$0")" && pwd)
racine=$(dirname "$outils")

# Must match PAQUETS_DEBIAN in genere_listes.py.
paquets=(hunspell-fr-comprehensive=1:7.0-1 hunspell-tools=1.7.1-1 hunspell=1.7.1-1 wfrench=1.2.7-2 wamerican=2020.12.07-2
  dict-freedict-fra-deu=2022.12.07-2 dict-freedict-fra-ita=2022.12.07-2 dict-freedict-fra-spa=2022.12.07-2
  dict-freedict-fra-swe=2022.12.07-2)
# Commands the generator runs, each with the Debian package that brings it.
outillage=(node:nodejs npm:npm python3:python3 cmake:cmake ninja:ninja-build g++:g++)

a_installer=()
for p in "${paquets[@]}"; do
  nom=${p%%=*}
  version=${p#*=}
  [ "$(dpkg-query -W -f='${Version}' "$nom" 2>/dev/null || true)" = "$version" ] || a_installer+=("$p")
done
for o in "${outillage[@]}"; do
  command -v "${o%%:*}" >/dev/null 2>&1 || a_installer+=("${o#*:}")
done
if [ ${#a_installer[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends --allow-downgrades "${a_installer[@]}"
fi

# Exactly the versions and tarballs recorded in package-lock.json.
(cd "$outils" && npm ci --ignore-scripts --no-audit --no-fund)

# The enciphering and reading tool, linked to the program's own dico library. Its own build
# folder, without the window or the tests, so Qt is not needed and no other build is touched.
build=${VERBARIUM_LISTES_BUILD_DIR:-$racine/build-listes}
cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERBARIUM_UI=OFF -DVERBARIUM_TESTS=OFF
cmake --build "$build" --target outil_listes

# A first pass sizes the tables (dico/capacites.csv) to the lists; when it had to change them, the
# tool is rebuilt with the new capacities before the lists are written.
statut=0
python3 "$outils/genere_listes.py" --outil "$build/tools/outil_listes" --capacites "$@" || statut=$?
if [ "$statut" -eq 3 ]; then
  cmake --build "$build" --target outil_listes
  python3 "$outils/genere_listes.py" --outil "$build/tools/outil_listes" "$@"
elif [ "$statut" -ne 0 ]; then
  exit "$statut"
fi
