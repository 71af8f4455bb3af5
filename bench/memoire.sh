#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Peak resident memory after start-up with the real lists: the window (offscreen, sampled once
# its start-up is over) and verbarium-cli stats (whole run).
# Usage: bench/memoire.sh [BUILD_DIR]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
cd "$racine/data"

maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
XDG_DATA_HOME="$maison" QT_QPA_PLATFORM=offscreen "$build/app/Verbarium" &
pid=$!
# Start-up is synchronous and short; give it ample time, then read the kernel's high-water mark.
sleep 3
grep -E '^(VmHWM|VmRSS)' "/proc/$pid/status" | sed 's/^/Verbarium: /'
kill "$pid"
wait "$pid" 2>/dev/null || true

if [ -x /usr/bin/time ]; then
  /usr/bin/time -f 'verbarium-cli stats: peak RSS %M kB' "$build/cli/verbarium-cli" stats > /dev/null
fi
