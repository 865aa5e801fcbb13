#!/usr/bin/env bash
# The eggs were cracked one by one before the first spoonful of sugar, and both spoonfuls followed.
set -euo pipefail
log="$WORK_CASE/log.txt"
python3 - "$log" <<'PY'
import sys
lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().splitlines()
events = [("egg" if "playEffect sound/egg.mp3" in l else "sugar") for l in lines
          if "playEffect sound/egg.mp3" in l or "playEffect sound/lidcome.mp3" in l]
# The butter's slide also plays lidcome, after the sugar's two.
assert events[:5] == ["egg", "egg", "egg", "sugar", "sugar"], events
print("eggs before sugar:", events)
PY
