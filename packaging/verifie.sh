#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Checks the installation: installs the build under a scratch prefix other than the configured
# one, validates the launcher and the AppStream metadata, checks that the launcher runs the
# command of that prefix, that the commands of PREFIX/bin lead to the folder of the programs,
# the lists and the read-me, runs them from the PATH in other folders, checks the man pages,
# the bash completion and the changelog; checks the Debian package (Qt libraries in Depends:,
# maintainer, copyright file, the same files under /usr, lintian), then the screen-reader check
# of the installed program started as the launcher starts it.
# Usage: packaging/verifie.sh [BUILD_FOLDER]   (default: build, as ./setup.sh test leaves it)
# Installs its Debian packages when they are missing (Debian 12, as root or with sudo).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$racine/build}")

source "$racine/tools/paquets.sh"
installe_paquets desktop-file-utils appstream python3 file dpkg-dev man-db groff-base bash-completion lintian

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
# The file to open goes after the command as %f.
commande=${commande% %f}
icone=$(cle Icon)
# The folder of the programs and the lists, where the command's link leads.
dossier=$(dirname "$(readlink -f "$commande")")

echo "== desktop-file-validate"
desktop-file-validate "$lanceur" || echec "desktop-file-validate"

# Strict: any message fails, pedantic ones included.
echo "== appstreamcli validate-tree --strict"
# The tree is the install prefix.
appstreamcli validate-tree --no-net --strict --pedantic "$prefixe" | tee "$dest/appstream.log" \
  || echec "appstreamcli validate-tree"
grep -q '^[EWIP]:' "$dest/appstream.log" && echec "appstreamcli validate-tree : messages ci-dessus"

echo "== installation"
# The launcher runs the command on the PATH, which leads to the program beside its lists.
[ "$commande" = "$prefixe/bin/verbarium" ] || echec "Exec=$commande au lieu de $prefixe/bin/verbarium"
grep -q '^Path=' "$lanceur" && echec "le lanceur fixe un dossier de travail (Path=)"
case "$dossier" in
  "$prefixe"/*) ;;
  *) echec "$commande mène à $dossier, hors du préfixe d'installation $prefixe (configuré : $configure)" ;;
esac
for lien_programme in verbarium:Verbarium verbarium-cli:verbarium-cli; do
  lien="$prefixe/bin/${lien_programme%%:*}"
  cible=$(readlink "$lien" || true)
  # Relative, so that the prefix can move (and as Debian wants within /usr).
  case "$cible" in
    ../*) ;;
    *) echec "$lien n'est pas un lien relatif (cible : ${cible:-aucune})" ;;
  esac
  [ "$(readlink -f "$lien")" = "$dossier/${lien_programme##*:}" ] || echec "$lien ne mène pas à $dossier/${lien_programme##*:}"
done
for f in Verbarium verbarium-cli verbarium-exporte; do
  [ -x "$dossier/$f" ] || echec "$dossier/$f manque ou n'est pas exécutable"
done
for f in Noms_communs.txt Noms_propres.dat Notes_mots.txt Lisez-moi.txt; do
  [ -s "$dossier/$f" ] || echec "$dossier/$f manque"
done
cmp -s "$dossier/Noms_communs.txt" "$racine/data/Noms_communs.txt" || echec "Noms_communs.txt installé diffère de data/"
cmp -s "$dossier/Noms_propres.dat" "$racine/data/Noms_propres.dat" || echec "Noms_propres.dat installé diffère de data/"
cmp -s "$dossier/Notes_mots.txt" "$racine/data/Notes_mots.txt" || echec "Notes_mots.txt installé diffère de data/"
cmp -s "$dossier/modeles/Modeles.txt" "$racine/modeles/Modeles.txt" || echec "modeles/Modeles.txt manque ou diffère de modeles/"
svg="$partage/icons/hicolor/scalable/apps/$icone.svg"
if [ -f "$svg" ]; then
  /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$svg" \
    || echec "l'icône $icone.svg n'est pas un SVG bien formé"
else
  echec "icône $icone introuvable dans le thème hicolor"
fi
[ -f "$partage/metainfo/org.verbarium.verbarium.metainfo.xml" ] || echec "métadonnées AppStream manquantes"
mime="$partage/mime/packages/verbarium.xml"
[ -f "$mime" ] || echec "type MIME ipuz manquant"
/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; n = "{http://www.freedesktop.org/standards/shared-mime-info}"; r = E.parse(sys.argv[1]).getroot(); t = r.find(n + "mime-type"); sys.exit(t is None or t.get("type") != "application/x-ipuz" or t.find(n + "glob").get("pattern") != "*.ipuz")' "$mime" \
  || echec "le type MIME ipuz n'associe pas *.ipuz à application/x-ipuz"
grep -qx 'MimeType=application/x-ipuz;' "$lanceur" || echec "le lanceur ne déclare pas le type ipuz"
grep -q '^Exec=.* %f$' "$lanceur" || echec "le lanceur ne passe pas le fichier (%f) au programme"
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

echo "== commandes du PATH, depuis /"
# A PATH of the prefix's bin and the system only, run from the root folder.
sortie=$(cd / && PATH="$prefixe/bin:/usr/bin:/bin" verbarium-cli cherche --filtre 'r*dron' 2>"$dest/cli.err") \
  || echec "verbarium-cli (PATH) cherche depuis / a échoué : $(cat "$dest/cli.err")"
grep -qx 'RHODODENDRON' <<<"$sortie" || echec "verbarium-cli (PATH) depuis / ne trouve pas RHODODENDRON : $sortie"
echo "$sortie" | head -3
printf 'AB\r\n-*' >"$dest/grille-path.txt"
(cd / && PATH="$prefixe/bin:/usr/bin:/bin" verbarium-cli exporte "$dest/grille-path.txt" "$dest/grille-path.svg") \
  || echec "verbarium-cli (PATH) exporte depuis / a échoué"
[ -s "$dest/grille-path.svg" ] || echec "verbarium-cli (PATH) exporte n'a pas écrit la grille"
(cd / && PATH="$prefixe/bin:/usr/bin:/bin" verbarium-cli --help | grep -q '^  verbarium-cli cherche') \
  || echec "verbarium-cli --help (PATH)"

# The man pages, the completion and the changelog of an installed tree (a prefix, or a .deb's
# usr/), with what the PATH's commands offer.
verifie_documentation() {
  local racine_arbre=$1 page langue
  for langue in "" fr/; do
    for page in verbarium verbarium-cli; do
      local gz="$racine_arbre/share/man/${langue}man1/$page.1.gz"
      if ! gzip -t "$gz" 2>/dev/null; then
        echec "page de manuel ${langue}man1/$page.1.gz absente ou illisible"
        continue
      fi
      # man-db formats it as man does, warnings on (lintian's check).
      local avertissements
      avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
      [ -z "$avertissements" ] || echec "${langue}man1/$page.1.gz : $avertissements"
      LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$gz" 2>/dev/null | grep -q "^NOM\|^NAME" || echec "${langue}man1/$page.1.gz ne se lit pas"
    done
  done
  local completion="$racine_arbre/share/bash-completion/completions/verbarium-cli"
  if [ -f "$completion" ]; then
    # Loaded as bash-completion loads it, then asked for the commands.
    local mots
    mots=$(bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"
      COMP_WORDS=(verbarium-cli ""); COMP_CWORD=1; COMP_LINE="verbarium-cli "; COMP_POINT=${#COMP_LINE}
      _verbarium_cli; echo "${COMPREPLY[*]}"' _ "$completion" 2>&1)
    [[ " $mots " == *" cherche "*" remplit "* ]] || echec "la complétion de verbarium-cli propose «$mots»"
  else
    echec "complétion bash absente : share/bash-completion/completions/verbarium-cli"
  fi
  # A native package (no Debian revision): its changelog is changelog.gz.
  local changelog="$racine_arbre/share/doc/verbarium/changelog.gz"
  if gzip -t "$changelog" 2>/dev/null; then
    zcat "$changelog" | dpkg-parsechangelog -l - -S Version >/dev/null 2>&1 \
      || echec "changelog.gz n'est pas un journal Debian lisible"
  else
    echec "changelog.gz absent ou illisible"
  fi
}
echo "== pages de manuel, complétion, journal des modifications"
verifie_documentation "$prefixe"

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
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  grep -Eq '^[^<>]+ <[^ @<>]+@[^ @<>]+\.[a-z]+>$' <<<"$maintainer" || echec "Maintainer: mal formé : $maintainer"
  grep -qx 'Exec=/usr/bin/verbarium %f' "$paquet/share/applications/verbarium.desktop" \
    || echec "le lanceur du paquet ne lance pas /usr/bin/verbarium"
  [ -x "$paquet/lib/verbarium/Verbarium" ] || echec "le paquet n'installe pas /usr/lib/verbarium/Verbarium"
  [ "$(readlink "$paquet/bin/verbarium")" = ../lib/verbarium/Verbarium ] || echec "/usr/bin/verbarium ne mène pas à ../lib/verbarium/Verbarium"
  [ "$(readlink "$paquet/bin/verbarium-cli")" = ../lib/verbarium/verbarium-cli ] || echec "/usr/bin/verbarium-cli ne mène pas à ../lib/verbarium/verbarium-cli"
  # The package's own command, from the root folder.
  (cd / && "$paquet/bin/verbarium-cli" cherche --filtre 'être' --dico communs 2>/dev/null | grep -qx ETRE) \
    || echec "usr/bin/verbarium-cli du paquet ne trouve pas ETRE depuis /"
  verifie_documentation "$paquet"
  echo "== lintian"
  # Errors and warnings fail; the overrides installed with the package say why each is kept.
  lintian --fail-on error,warning --display-info "$deb" || echec "lintian"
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
"$racine/packaging/accessibilite.sh" "$commande" "$HOME" || echec "accessibilité"

if [ "$echecs" -gt 0 ]; then
  echo "verifie.sh : $echecs échec(s)"
  exit 1
fi
echo "verifie.sh : tout est conforme"
