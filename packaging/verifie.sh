#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Checks the installation: installs the build under a scratch prefix other than the configured
# one, validates the launcher and the AppStream metadata, checks that the launcher names that
# prefix and that its folder holds the programs, the lists and the read-me, runs the
# command-line twin there, checks the Debian package (Qt libraries in Depends:, copyright file,
# launcher under /usr), then the screen-reader check of the installed program started as the
# launcher starts it.
# Usage: packaging/verifie.sh [BUILD_FOLDER]   (default: build, as ./setup.sh test leaves it)
# Installs its Debian packages when they are missing (Debian 12, as root or with sudo).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$racine/build}")

source "$racine/tools/paquets.sh"
installe_paquets desktop-file-utils appstream python3 file dpkg-dev

echecs=0
echec() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }

cmake --build "$build" --target Verbarium verbarium-cli verbarium-exporte
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
# The launcher must name the prefix given at install time, not the configured one.
prefixe="$dest/ailleurs"
configure=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$prefixe" != "$configure" ] || { echo "ÉCHEC : le préfixe d'essai est celui de la configuration"; exit 1; }
cmake --install "$build" --prefix "$prefixe" >/dev/null

lanceur=$(find "$prefixe" -path '*/share/applications/verbarium.desktop')
[ -n "$lanceur" ] || { echo "ÉCHEC : aucun lanceur verbarium.desktop installé sous $prefixe"; exit 1; }
partage=$(dirname "$(dirname "$lanceur")")   # <prefix>/share
cle() { sed -n "s/^$1=//p" "$lanceur" | head -1; }
commande=$(cle Exec)
dossier=$(cle Path)
icone=$(cle Icon)

echo "== desktop-file-validate"
desktop-file-validate "$lanceur" || echec "desktop-file-validate"

# Strict: any message above pedantic fails, except the one about the component id, which is
# not a reverse domain name because the project owns no domain to build one from.
echo "== appstreamcli validate-tree --strict"
# The tree is the install prefix.
appstreamcli validate-tree --no-net --strict --pedantic --override cid-desktopapp-is-not-rdns=pedantic \
  "$prefixe" || echec "appstreamcli validate-tree"

echo "== installation"
# The lists are opened from the working folder: the launcher must start the program in the
# folder that holds them.
[ "$commande" = "$dossier/Verbarium" ] || echec "Exec=$commande ne lance pas Verbarium du dossier Path=$dossier"
case "$dossier" in
  "$prefixe"/*) ;;
  *) echec "Path=$dossier n'est pas sous le préfixe d'installation $prefixe (configuré : $configure)" ;;
esac
for f in Verbarium verbarium-cli verbarium-exporte; do
  [ -x "$dossier/$f" ] || echec "$dossier/$f manque ou n'est pas exécutable"
done
for f in Noms_communs.txt Noms_propres.dat Notes_mots.txt Lisez-moi.txt; do
  [ -s "$dossier/$f" ] || echec "$dossier/$f manque"
done
cmp -s "$dossier/Noms_communs.txt" "$racine/data/Noms_communs.txt" || echec "Noms_communs.txt installé diffère de data/"
cmp -s "$dossier/Noms_propres.dat" "$racine/data/Noms_propres.dat" || echec "Noms_propres.dat installé diffère de data/"
cmp -s "$dossier/Notes_mots.txt" "$racine/data/Notes_mots.txt" || echec "Notes_mots.txt installé diffère de data/"
svg="$partage/icons/hicolor/scalable/apps/$icone.svg"
if [ -f "$svg" ]; then
  /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$svg" \
    || echec "l'icône $icone.svg n'est pas un SVG bien formé"
else
  echec "icône $icone introuvable dans le thème hicolor"
fi
[ -f "$partage/metainfo/verbarium.metainfo.xml" ] || echec "métadonnées AppStream manquantes"
echo "dossier $dossier : $(cd "$dossier" && ls | tr '\n' ' ')"

echo "== verbarium-cli dans le dossier installé"
sortie=$(cd "$dossier" && ./verbarium-cli cherche --filtre 'r*dron' --dico communs 2>"$dest/cli.err") || echec "verbarium-cli cherche a échoué"
[ ! -s "$dest/cli.err" ] || echec "messages de chargement : $(cat "$dest/cli.err")"
grep -qx 'RHODODENDRON' <<<"$sortie" || echec "verbarium-cli cherche --filtre 'r*dron' ne trouve pas RHODODENDRON : $sortie"
echo "$sortie"
# From any other folder the installed lists are found beside the program.
ailleurs=$(mktemp -d)
sortie=$(cd "$ailleurs" && "$dossier/verbarium-cli" cherche --filtre 'être' --dico communs 2>"$dest/cli.err") || echec "verbarium-cli cherche hors de son dossier a échoué"
rmdir "$ailleurs"
grep -qx 'ETRE' <<<"$sortie" || echec "verbarium-cli cherche --filtre 'être' ne trouve pas ETRE hors de son dossier : $sortie"

echo "== verbarium-cli exporte dans le dossier installé"
printf 'AB\r\n-*' >"$dest/grille.txt"
(cd "$dossier" && ./verbarium-cli exporte "$dest/grille.txt" "$dest/grille.png") || echec "verbarium-cli exporte a échoué"
[ -s "$dest/grille.png" ] || echec "verbarium-cli exporte n'a pas écrit la grille"

echo "== paquet Debian"
# Built as ./setup.sh paquet builds it, into the scratch folder.
if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dest/paquet" >"$dest/cpack.log" 2>&1; then
  deb=$(find "$dest/paquet" -maxdepth 1 -name '*.deb')
else
  cat "$dest/cpack.log"
  deb=""
  echec "cpack -G DEB"
fi
if [ -n "$deb" ]; then
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # Without these the window cannot start on a system that has no Qt.
  for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || echec "Depends: ne nomme pas $lib"
  done
  dpkg-deb -x "$deb" "$dest/contenu"
  paquet="$dest/contenu/usr"
  grep -qx 'Exec=/usr/lib/verbarium/Verbarium' "$paquet/share/applications/verbarium.desktop" \
    || echec "le lanceur du paquet ne lance pas /usr/lib/verbarium/Verbarium"
  [ -x "$paquet/lib/verbarium/Verbarium" ] || echec "le paquet n'installe pas /usr/lib/verbarium/Verbarium"
  copyright="$paquet/share/doc/verbarium/copyright"
  if [ -s "$copyright" ]; then
    # Machine-readable format: each licence named by a Files paragraph has its own text, and
    # both lists have their paragraph.
    /usr/bin/python3 - "$copyright" <<'PY' || echec "fichier copyright du paquet"
import re, sys
texte = open(sys.argv[1], encoding="utf-8").read()
paragraphes = [dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*)$", p, re.M)) for p in texte.strip().split("\n\n")]
fautes = []
if paragraphes[0].get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    fautes.append("premier paragraphe sans Format: 1.0")
textes = {p["License"] for p in paragraphes if "License" in p and "Files" not in p}
fichiers = {p["Files"]: p for p in paragraphes if "Files" in p}
for nom in ("*", "data/Noms_communs.txt", "data/Noms_propres.dat"):
    if nom not in fichiers:
        fautes.append(f"aucun paragraphe Files: {nom}")
for nom, p in fichiers.items():
    if not p.get("Copyright") or not p.get("License"):
        fautes.append(f"Files: {nom} sans Copyright: ou License:")
        continue
    for licence in re.split(r"\s+(?:and|or)\s+", p["License"]):
        if licence not in textes:
            fautes.append(f"Files: {nom} : licence {licence} sans son paragraphe License:")
if fichiers.get("*", {}).get("License") != "MPL-2.0":
    fautes.append("le code du programme n'est pas sous MPL-2.0")
for f in fautes:
    print("ÉCHEC : copyright :", f)
sys.exit(1 if fautes else 0)
PY
  else
    echec "le paquet n'installe pas /usr/share/doc/verbarium/copyright"
  fi
  echo "contenu : $(cd "$dest/contenu" && find . -type f | sort | tr '\n' ' ')"
fi

echo "== accessibilité du programme installé, lancé comme par le lanceur"
"$racine/packaging/accessibilite.sh" "$commande" "$dossier" || echec "accessibilité"

if [ "$echecs" -gt 0 ]; then
  echo "verifie.sh : $echecs échec(s)"
  exit 1
fi
echo "verifie.sh : tout est conforme"
