#!/usr/bin/env bash
# The road with bad input: bad-input.sh CASE plays scripts/bad-input/CASE.script headless (seed 11) with
# the case's setup, checks that none of its screenshots is blank and that the game neither crashed nor
# stalled (the script runs to its end within its time limit):
#   read-only-storage   the external storage root cannot be written
#   read-only-writable  the writable folder cannot be written
#   more-games-down     nothing answers at the more-games address
#   bad-pictures        the camera hands out a broken PNG, the album a file that is no picture
# A folder is made read-only with chmod a-w. The tests may run as root, for whom permissions do not
# count; the game then runs as root without the capabilities that override them (setpriv drops
# CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH), so the folder's owner bits hold for it as for any user.
# Needs HEADLESS, PNG_CHECK, SCRIPTS and WORK in the environment (set by CMake).
set -uo pipefail
case_name="$1"
script="$SCRIPTS/bad-input/$case_name.script"
work="$WORK/bad-input/$case_name"
fail() { echo "e2e bad-input $case_name: $*" >&2; exit 1; }
[ -d "$work" ] && chmod -R u+w "$work"
rm -rf "$work"
mkdir -p "$work/shots" "$work/writable" "$work/storage"
options=()
case "$case_name" in
  read-only-storage) chmod a-w "$work/storage" ;;
  read-only-writable) chmod a-w "$work/writable" ;;
  more-games-down) options+=(--more-games-url "http://127.0.0.1:9/more.json") ;;
  bad-pictures)
    options+=(--camera-picture "$SCRIPTS/road/pictures/truncated.png"
              --album-picture "$SCRIPTS/road/pictures/not-a-picture.png") ;;
  *) fail "unknown case" ;;
esac
runner=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "e2e bad-input $case_name: skipped: root without setpriv" >&2; exit 77; }
  runner=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search --)
fi
if [[ "$case_name" == read-only-* ]]; then
  folder="$work/${case_name#read-only-}"
  # The folder must really refuse a file to the game's own rights, or the case proves nothing.
  if "${runner[@]}" touch "$folder/probe" 2>/dev/null; then
    rm -f "$folder/probe"
    echo "e2e bad-input $case_name: skipped: $folder cannot be made read-only here" >&2
    exit 77
  fi
fi
"${runner[@]}" "$HEADLESS" --script "$script" --shots "$work/shots" --writable "$work/writable" \
  --storage "$work/storage" --seed 11 --log "$work/log.txt" --max-seconds 300 "${options[@]}" \
  >"$work/out.txt" 2>"$work/err.txt"
status=$?
if [ "$status" -ne 0 ]; then
  tail -40 "$work/err.txt" >&2
  fail "exit status $status"
fi
shopt -s nullglob
shots=("$work/shots"/*.png)
if [ "${#shots[@]}" -gt 0 ]; then
  "$PNG_CHECK" "${shots[@]}" >"$work/check.txt" || { cat "$work/check.txt" >&2; fail "a blank screenshot"; }
fi
case "$case_name" in
  read-only-storage)
    left=$(find "$work/storage" -mindepth 1 | head -5)
    [ -z "$left" ] || fail "files were written under the read-only storage root: $left" ;;
  read-only-writable)
    left=$(find "$work/writable" -mindepth 1 | head -5)
    [ -z "$left" ] || fail "files were written in the read-only writable folder: $left" ;;
esac
echo "e2e bad-input $case_name: passed"
