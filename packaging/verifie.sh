#!/usr/bin/env bash
# Checks the installation: installs the build into a scratch folder, validates the launcher and
# the AppStream metadata, checks that the launcher's folder holds the programs, the lists and
# the read-me, runs the command-line twin there, then the screen-reader check of the installed
# program started as the launcher starts it.
# Usage: packaging/verifie.sh [BUILD_FOLDER]   (default: build, as ./setup.sh test leaves it)
# Installs its Debian packages when they are missing (Debian 12, as root or with sudo).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$racine/build}")

source "$racine/tools/paquets.sh"
installe_paquets desktop-file-utils appstream python3

echecs=0
echec() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }

cmake --build "$build" --target Verbarium verbarium-cli
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" >/dev/null

lanceur=$(find "$dest" -path '*/share/applications/verbarium.desktop')
[ -n "$lanceur" ] || { echo "ÉCHEC : aucun lanceur verbarium.desktop installé"; exit 1; }
partage=$(dirname "$(dirname "$lanceur")")   # <dest><prefix>/share
cle() { sed -n "s/^$1=//p" "$lanceur" | head -1; }
commande=$(cle Exec)
dossier=$(cle Path)
icone=$(cle Icon)

echo "== desktop-file-validate"
desktop-file-validate "$lanceur" || echec "desktop-file-validate"

# Strict: any message above pedantic fails, except the one about the component id, which is
# not a reverse domain name because the project owns no domain to build one from.
echo "== appstreamcli validate-tree --strict"
# The tree is the install prefix (/usr for the package, /usr/local by default).
appstreamcli validate-tree --no-net --strict --pedantic --override cid-desktopapp-is-not-rdns=pedantic \
  "$(dirname "$partage")" || echec "appstreamcli validate-tree"

echo "== installation"
# The lists are opened from the working folder: the launcher must start the program in the
# folder that holds them.
[ "$commande" = "$dossier/Verbarium" ] || echec "Exec=$commande ne lance pas Verbarium du dossier Path=$dossier"
for f in Verbarium verbarium-cli; do
  [ -x "$dest$dossier/$f" ] || echec "$dossier/$f manque ou n'est pas exécutable"
done
for f in Noms_communs.txt Noms_propres.dat Lisez-moi.txt; do
  [ -s "$dest$dossier/$f" ] || echec "$dossier/$f manque"
done
cmp -s "$dest$dossier/Noms_communs.txt" "$racine/data/Noms_communs.txt" || echec "Noms_communs.txt installé diffère de data/"
cmp -s "$dest$dossier/Noms_propres.dat" "$racine/data/Noms_propres.dat" || echec "Noms_propres.dat installé diffère de data/"
svg="$partage/icons/hicolor/scalable/apps/$icone.svg"
if [ -f "$svg" ]; then
  /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$svg" \
    || echec "l'icône $icone.svg n'est pas un SVG bien formé"
else
  echec "icône $icone introuvable dans le thème hicolor"
fi
[ -f "$partage/metainfo/verbarium.metainfo.xml" ] || echec "métadonnées AppStream manquantes"
echo "dossier $dossier : $(cd "$dest$dossier" && ls | tr '\n' ' ')"

echo "== verbarium-cli dans le dossier installé"
sortie=$(cd "$dest$dossier" && ./verbarium-cli cherche --filtre 'r*dron' --dico communs 2>"$dest/cli.err") || echec "verbarium-cli cherche a échoué"
[ ! -s "$dest/cli.err" ] || echec "messages de chargement : $(cat "$dest/cli.err")"
grep -qx 'RHODODENDRON' <<<"$sortie" || echec "verbarium-cli cherche --filtre 'r*dron' ne trouve pas RHODODENDRON : $sortie"
echo "$sortie"

echo "== accessibilité du programme installé, lancé comme par le lanceur"
"$racine/packaging/accessibilite.sh" "$dest$commande" "$dest$dossier" || echec "accessibilité"

if [ "$echecs" -gt 0 ]; then
  echo "verifie.sh : $echecs échec(s)"
  exit 1
fi
echo "verifie.sh : tout est conforme"
