#!/usr/bin/env bash
# One case along the game's road: road.sh CASE plays scripts/cases/CASE.script
# headless (seed 11 unless the case's first line says "# seed N"), checks that
# none of its screenshots is blank and, when scripts/cases/CASE.check.sh exists,
# runs it with WORK_CASE set to the case's folder (shots/, writable/, storage/).
# Needs HEADLESS, PNG_CHECK, SCRIPTS and WORK in the environment (set by CMake).
set -uo pipefail
case_name="$1"
script="$SCRIPTS/cases/$case_name.script"
work="$WORK/road/$case_name"
rm -rf "$work"
mkdir -p "$work/shots"
seed=$(sed -n '1s/^# seed \([0-9][0-9]*\).*/\1/p' "$script")
seed=${seed:-11}
"$HEADLESS" --script "$script" --shots "$work/shots" --writable "$work/writable" --storage "$work/storage" \
  --seed "$seed" --log "$work/log.txt" >"$work/out.txt" 2>"$work/err.txt"
status=$?
if [ "$status" -ne 0 ]; then
  tail -40 "$work/err.txt" >&2
  echo "e2e road $case_name: exit status $status" >&2
  exit 1
fi
shopt -s nullglob
shots=("$work/shots"/*.png)
if [ "${#shots[@]}" -gt 0 ]; then
  "$PNG_CHECK" "${shots[@]}" >"$work/check.txt" || { cat "$work/check.txt" >&2; echo "e2e road $case_name: a blank screenshot" >&2; exit 1; }
fi
check="$SCRIPTS/cases/$case_name.check.sh"
if [ -f "$check" ]; then
  WORK_CASE="$work" bash "$check" || { echo "e2e road $case_name: $check failed" >&2; exit 1; }
fi
exit 0
