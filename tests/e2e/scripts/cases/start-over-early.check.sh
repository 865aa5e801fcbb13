#!/usr/bin/env bash
# Six starts over: each new title screen asked once for its cross-promotion ad.
set -euo pipefail
n=$(grep -c "java side: ads: cross-promotion requested" "$WORK_CASE/log.txt")
[ "$n" -eq 6 ] || { echo "start-over-early: $n cross-promotion requests, expected 6" >&2; exit 1; }
