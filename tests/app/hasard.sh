#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The long random-user run of the window under ASan + UBSan: ACTIONS actions (default 10000)
# from seed GRAINE (default 18), offscreen, in the asan build.
# Usage: tests/app/hasard.sh [ACTIONS] [GRAINE]
set -euo pipefail
cd "$(dirname "$0")/../.."
actions=${1:-10000}
graine=${2:-18}
cmake --preset asan >/dev/null
cmake --build --preset asan --target tst_form1_hasard
debut=$(date +%s)
# The QtTest watchdog would stop a test function after 5 minutes.
QTEST_FUNCTION_TIMEOUT=36000000 VERBARIUM_HASARD_ACTIONS=$actions VERBARIUM_HASARD_GRAINE=$graine QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-asan/tests/tst_form1_hasard randomUserKeepsGridScreenAndFileInStep
echo "$actions actions, seed $graine, $(( $(date +%s) - debut )) s, no sanitizer report"
