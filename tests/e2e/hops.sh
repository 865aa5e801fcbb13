#!/usr/bin/env bash
# Every forward hop of the road (scripts/hops.table) with the next screen's
# background removed: the next screen cannot be built, so the player must stay
# on the current one, drawn, with its back key and its move-on answering again
# (a screen that moves on by itself: its back key asking to exit), or go past a
# screen that the player can do without.
# A JPEG background that lacks only its end marker must still be shown.
# hops.sh [FROM-NEXT] tests that hop only (ctest runs one case per hop).
# Needs HEADLESS, PNG_CHECK, SCRIPTS and WORK in the environment (set by CMake).
set -uo pipefail
only="${1:-}"
work="$WORK/hops${only:+/$only}"
rm -rf "$work"
mkdir -p "$work"
assets="$(cd "$(dirname "$HEADLESS")/../assets" && pwd)" || { echo "e2e hops: no generated assets" >&2; exit 1; }

fail() { echo "e2e hops: $*" >&2; exit 1; }
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
lines() { tr ';' '\n' <<<"$1" | sed 's/^ *//'; }

# run NAME SCRIPT ASSETS: plays SCRIPT headless; fails the case on a non-zero status or a blank shot.
run() {
  local name="$1" script="$2" folder="$3" out="$work/$1"
  mkdir -p "$out"
  "$HEADLESS" --script "$script" --assets "$folder" --shots "$out/shots" --writable "$out/writable" \
    --storage "$out/storage" --seed 11 --log "$out/log.txt" >"$out/out.txt" 2>"$out/err.txt" ||
    { tail -30 "$out/err.txt" >&2; fail "$name: the script failed"; }
  "$PNG_CHECK" "$out"/shots/*.png >"$out/check.txt" || { cat "$out/check.txt" >&2; fail "$name: a blank screenshot"; }
}

# assets_without FOLDER PICTURE: a copy of the assets (links) without PICTURE.
assets_without() {
  rm -rf "$1"
  cp -rs "$assets" "$1" || fail "cannot copy the assets"
  rm -f "$1/$2"
}

# The road's segments, linked, so that a segment can be played without the
# wait for the next screen it may end with (its pictures and includes resolve alike).
mkdir -p "$work/road"
cp -rs "$SCRIPTS/road/." "$work/road/" || fail "cannot link the road's segments"

# play PLAY [NEXT]: the script lines that play a hop's FROM screen until it
# moves on; with NEXT, a segment's closing "wait-screen NEXT" is left out.
play() {
  case "$1" in
    segment\ *)
      local name="${1#segment }"
      if [ -z "${2:-}" ]; then
        printf 'include %s/road/%s.script\n' "$SCRIPTS" "$name"
      else
        rm -f "$work/road/$name.script"
        awk -v next_screen="$2" '{ line[NR] = $0 } END {
            last = NR; while (last > 0 && line[last] ~ /^[ \t]*$/) last--
            if (last > 0 && line[last] ~ ("^wait-screen " next_screen "( |$)")) NR = last - 1
            for (i = 1; i <= NR; i++) print line[i] }' "$SCRIPTS/road/$name.script" >"$work/road/$name.script"
        printf 'include %s/road/%s.script\n' "$work" "$name"
      fi
      ;;
    *) lines "$1" ;;
  esac
}

prefix=""   # the script lines that play the road up to the hop under test
tested=0
while IFS='|' read -r from next background playing again; do
  from=$(trim "$from"); next=$(trim "$next"); background=$(trim "$background")
  playing=$(trim "$playing"); again=$(trim "$again")
  [ -n "$from" ] && [ "${from:0:1}" != "#" ] || continue
  hop="$from-$next"
  if [ "$background" != "-" ] && { [ -z "$only" ] || [ "$only" = "$hop" ]; }; then
    tested=$((tested + 1))
    # Without the background the hop is refused and the current screen stays, answering.
    script="$work/$hop.script"
    {
      printf '%s' "$prefix"
      play "$playing" "$next"
      case "$again" in
        skip\ *)
          printf 'wait-screen %s 10\nwait 1\nshot skipped.png\n' "${again#skip }"
          ;;
        *)
          printf 'wait 3\nexpect-screen %s\nshot stays.png\n' "$from"
          if [ "$again" != "-" ]; then
            printf 'back\nwait 1\ntap-widget dialog_btn_no\nwait 1\nexpect-screen %s\n' "$from"
          fi
          if [ "$again" != "-" ] && [ "$again" != exit ]; then
            lines "$again"
            printf 'wait 3\nexpect-screen %s\n' "$from"
          fi
          ;;
      esac
    } >"$script"
    assets_without "$work/assets" "$background"
    run "$hop-missing" "$script" "$work/assets"
    want=1
    [ "$again" != "-" ] && [ "$again" != exit ] && [ "${again%% *}" != skip ] && want=2
    # Each move-on tries to build NEXT, and so to load its background, again.
    got=$(grep -F "$background" "$work/$hop-missing/log.txt" | grep -c "not found")
    [ "$got" -eq "$want" ] || fail "$hop: $got tries to build $next, expected $want (the move-on did not answer again)"
    # A JPEG cut just before its end marker is shown all the same.
    if [[ "$background" == *.jpg ]]; then
      assets_without "$work/assets" "$background"
      head -c -2 "$assets/$background" >"$work/assets/$background"
      {
        printf '%s' "$prefix"
        play "$playing"
        printf 'wait-screen %s 10\nwait 1\nshot next.png\nexpect-no-log "cannot decode"\n' "$next"
      } >"$script"
      run "$hop-cut" "$script" "$work/assets"
    fi
  fi
  prefix+="$(play "$playing")"$'\n'
done <"$SCRIPTS/hops.table"
[ "$tested" -gt 0 ] || fail "no hop${only:+ $only} names a background"
echo "e2e hops: passed ($tested hops with a background)"
