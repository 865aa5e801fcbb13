#!/usr/bin/env bash
# The road through the desktop window: the window (under xvfb-run) plays the
# start-up script and cases/one-cupcake.script with the same runner as the
# headless host, every command turned into the window's own mouse, key and
# window events. Its screenshots must not be blank, and the log must show the
# player's path: mouse touches, the arrow key's full tilt, the Ctrl-drag's
# mirrored finger, the dropped album picture, and no command queued past the window. Needs DESKTOP, PNG_CHECK, SCRIPTS and WORK (set by CMake).
set -uo pipefail
work="$WORK/desktop-road"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "e2e desktop-road: $*" >&2; exit 1; }
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "e2e desktop-road: SKIPPED: Xvfb is not installed (scripts/deps installs it)"
  exit 77
fi

# play NAME SCRIPT SEED SCREEN WINDOW: SCREEN is Xvfb's screen, WINDOW the window size it leads to.
play() {
  local name="$1" script="$2" seed="$3" screen="$4" window="$5"
  mkdir -p "$work/$name/shots"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=x11 \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$DESKTOP" --script "$script" --shots "$work/$name/shots" \
    --writable "$work/$name/writable" --storage "$work/$name/storage" --seed "$seed" --log "$work/$name/log.txt" \
    >"$work/$name/out.txt" 2>"$work/$name/err.txt"
  local status=$?
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$name/err.txt" >&2
    fail "$name: exit status $status"
  fi
  local found
  found=$(find "$work/$name/shots" -name '*.png' | wc -l)
  [ "$found" -gt 0 ] || fail "$name: no screenshots"
  "$PNG_CHECK" "$work/$name/shots"/*.png >"$work/$name/check.txt" || { cat "$work/$name/check.txt" >&2; fail "$name: a blank screenshot"; }
  grep -qF "desktop: window $window (drawable $window)" "$work/$name/log.txt" || fail "$name: the window is not $window"
  ! grep -qF "no window form" "$work/$name/log.txt" || { grep -F "no window form" "$work/$name/log.txt" >&2; fail "$name: a command went past the window"; }
}

# The start-up in a window as large as the frame (its pictures are the headless ones' size) ...
play startup "$SCRIPTS/startup.script" 7 1280x1024 640x960
for shot in logo intro title; do
  [ -f "$work/startup/shots/$shot.png" ] || fail "startup: no $shot.png"
done

seed=$(sed -n '1s/^# seed \([0-9][0-9]*\).*/\1/p' "$SCRIPTS/cases/one-cupcake.script")
# ... and the road in a window fitted to an 800x600 screen (380x570): every design point goes through the
# scaled frame rectangle to a window pixel and back, and the case stays quick.
play one-cupcake "$SCRIPTS/cases/one-cupcake.script" "${seed:-11}" 800x600 380x570
log="$work/one-cupcake/log.txt"
for want in "desktop test: touch 0 began at" "desktop test: touch 0 moved at" "desktop test: touch 0 ended at" \
            "desktop test: queued tilt 1.000" "desktop test: queued tilt -0.600" \
            "desktop script: finger 1 is the Ctrl-drag's mirrored finger" "desktop test: touch 1 moved at" \
            "desktop: picture dropped: " "java side: album answers the dropped "; do
  grep -qF -- "$want" "$log" || fail "one-cupcake: the log lacks '$want'"
done
echo "e2e desktop-road: passed ($(find "$work/one-cupcake/shots" -name '*.png' | wc -l) window screenshots in $work/one-cupcake/shots)"
exit 0
