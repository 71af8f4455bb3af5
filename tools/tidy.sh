#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# clang-tidy over our own sources with the project's .clang-tidy; any finding fails.
# Usage: tools/tidy.sh BUILD_DIR (configured; compile_commands.json is exported here)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source tools/paquets.sh
installe_paquets clang-tidy
cmake -S . -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
# Generated moc sources must exist before clang-tidy reads the window's files.
cmake --build "$build"
dossiers=(dico app core lcl cli export tools)
# Sources that arrive as an archive have no git: list the files of those folders instead.
sources() {
  if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z "${dossiers[@]/%//*.cpp}"
  else
    local d existants=()
    for d in "${dossiers[@]}"; do [ -d "$d" ] && existants+=("$d"); done
    find "${existants[@]}" -name '*.cpp' -type f -print0 | sort -z
  fi
}
mapfile -d '' fichiers < <(sources)
[ ${#fichiers[@]} -gt 0 ] || { echo "tools/tidy.sh: no source found in ${dossiers[*]}" >&2; exit 1; }
# clang-tidy counts the warnings it parsed in system headers ("N warnings generated.") even
# when it reports none: drop those lines so that only findings show. pipefail keeps xargs'
# status (123 when any file failed); grep finding nothing to print is not a failure.
statut=0
printf '%s\0' "${fichiers[@]}" | xargs -0 -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2>&1 \
  | { grep -Ev '^[0-9]+ warnings? generated\.$' || true; } || statut=$?
if [ "$statut" -ne 0 ]; then
  echo "clang-tidy: findings above (exit status $statut)" >&2
  exit 1
fi
echo "clang-tidy: clean (${#fichiers[@]} files)"
