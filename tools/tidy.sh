#!/usr/bin/env bash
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
git ls-files 'dico/*.cpp' 'app/*.cpp' 'lcl/*.cpp' 'cli/*.cpp' |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet
echo "clang-tidy: clean"
