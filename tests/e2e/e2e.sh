#!/usr/bin/env bash
# One end-to-end case of the hosts: e2e.sh CASE. Needs HEADLESS, DESKTOP,
# PNG_CHECK, SCRIPTS and WORK in the environment (set by CMake).
set -uo pipefail
case_name="$1"
work="$WORK/$case_name"
rm -rf "$work"
mkdir -p "$work"
folders=(--writable "$work/writable" --storage "$work/storage")

fail() { echo "e2e $case_name: $*" >&2; exit 1; }

expect_status() {  # expect_status WANT CMD...
  local want="$1"; shift
  "$@" >"$work/out.txt" 2>"$work/err.txt"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    cat "$work/out.txt" "$work/err.txt" >&2
    fail "exit status $got, expected $want: $*"
  fi
}

case "$case_name" in
  startup)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/startup.script" --shots "$work/shots" "${folders[@]}" --seed 7
    "$PNG_CHECK" "$work/shots/logo.png" "$work/shots/intro.png" "$work/shots/title.png" || fail "a blank screenshot"
    ;;
  dialog)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/dialog.script" --shots "$work/shots" "${folders[@]}" --seed 3
    "$PNG_CHECK" "$work/shots/dialog.png" || fail "the dialog's screenshot is blank"
    ;;
  other-frame)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/other-frame.script" --frame 480x854 --shots "$work/shots" "${folders[@]}"
    "$PNG_CHECK" "$work/shots/title.png" >"$work/check.txt" || fail "a blank screenshot"
    grep -qF "480x854" "$work/check.txt" || fail "the screenshot is not the frame's size: $(cat "$work/check.txt")"
    ;;
  input)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/input.script" --shots "$work/shots" "${folders[@]}"
    [ ! -e "$work/shots/after-quit.png" ] || fail "commands after quit ran"
    ;;
  failing)
    expect_status 1 "$HEADLESS" --script "$SCRIPTS/failing.script" --shots "$work/shots" "${folders[@]}"
    for want in "FAILED: expected the screen NoSuchLayer" "command:   expect-screen NoSuchLayer" "line:      3" \
                "game time:" "screen:    LoadingLayer" "last log lines:"; do
      grep -qF "$want" "$work/err.txt" || { cat "$work/err.txt" >&2; fail "the report lacks '$want'"; }
    done
    [ ! -e "$work/shots/never.png" ] || fail "the script went on after the failed expectation"
    # Each command that can fail, with the reason its report must give.
    while IFS='|' read -r command reason; do
      printf 'wait 0.2\n%s\n' "$command" >"$work/one.script"
      expect_status 1 "$HEADLESS" --script "$work/one.script" "${folders[@]}"
      grep -qF "$reason" "$work/err.txt" || { cat "$work/err.txt" >&2; fail "'$command' did not report '$reason'"; }
    done <<'CASES'
wait-screen NoSuchLayer 0.5|the screen NoSuchLayer did not show within 0.5 s
expect-log "never written"|no log line contains "never written"
expect-no-log "headless: script"|a log line since the last wait-screen contains "headless: script"
expect-file storage:nothing/*.png|no file matches storage:nothing/*.png
expect-file writable:nothing.png|no file matches writable:nothing.png
tap-widget no_such_widget|no visible node named no_such_widget
album-pick picture.png|the album was not waiting for a picture
CASES
    ;;
  time-limit)
    printf 'wait 5\nshot late.png\n' >"$work/long.script"
    expect_status 1 "$HEADLESS" --script "$work/long.script" --max-seconds 1 --shots "$work/shots" "${folders[@]}"
    grep -qF "game-time limit of 1 s" "$work/err.txt" || fail "no time-limit report"
    ;;
  usage)
    expect_status 0 "$HEADLESS" --help
    grep -qF "usage: cupcake-headless" "$work/out.txt" || fail "--help printed no usage"
    expect_status 2 "$HEADLESS" --script "$work/missing.script" "${folders[@]}"
    grep -qF "usage:" "$work/err.txt" || fail "no usage text for a missing script"
    expect_status 2 "$HEADLESS" "${folders[@]}"
    expect_status 2 "$HEADLESS" --script "$SCRIPTS/startup.script" --no-such-option "${folders[@]}"
    expect_status 2 "$HEADLESS" --script "$SCRIPTS/startup.script" --frame 640by960 "${folders[@]}"
    expect_status 2 "$HEADLESS" --script "$SCRIPTS/startup.script" --seed "${folders[@]}"
    expect_status 2 "$HEADLESS" --script "$SCRIPTS/bad-command.script" "${folders[@]}"
    grep -qF "bad-command.script:2: unknown command 'jump'" "$work/err.txt" || fail "no line for the bad command"
    ;;
  same-seed)
    for run in a b; do
      expect_status 0 "$HEADLESS" --script "$SCRIPTS/startup.script" --shots "$work/$run" \
        --writable "$work/$run-writable" --storage "$work/$run-storage" --seed 42
    done
    for shot in logo intro title; do
      cmp "$work/a/$shot.png" "$work/b/$shot.png" || fail "two runs with one seed drew different $shot screenshots"
    done
    ;;
  desktop)
    if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
      echo "e2e desktop: SKIPPED: Xvfb is not installed (scripts/deps installs it)"
      exit 77
    fi
    # An 800x600 screen makes the window scale down to 380x570; its centre is the design centre.
    # The X and D-Bus client libraries keep a few allocations to the end of the
    # process; a sanitizer build would report them as ours.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=x11 expect_status 0 xvfb-run -a -s "-screen 0 800x600x24" "$DESKTOP" "${folders[@]}" \
      --frames 45 --screenshot "$work/window.png" --test-input "$SCRIPTS/desktop.input"
    for want in "desktop: window 380x570" \
                "desktop test: touch 0 began at (320, 480)" "desktop test: touch 0 ended at (320, 480)" \
                "desktop test: queued touch 0 began at (160, 721)" "desktop test: queued touch 1 began at (480, 239)" \
                "desktop test: touch 0 moved at (168, 707)" "desktop test: queued touch 1 ended at (472, 253)" \
                "desktop test: queued tilt 0.267" "desktop test: queued tilt 0.000" "desktop test: queued tilt -0.333" \
                "desktop test: back key" "desktop: background" "desktop: foreground" \
                "desktop: screenshot written to $work/writable/screenshot_" \
                "desktop: picture dropped: /nonexistent/picture with spaces.png" \
                "desktop: window 600x450 (drawable 600x450), the frame at (150, 0) 300x450" \
                "desktop test: touch 0 began at (480, 241)"; do
      grep -qF "$want" "$work/err.txt" || { cat "$work/err.txt" >&2; fail "the window's log lacks '$want'"; }
    done
    ! grep -qF "began at (-277" "$work/err.txt" || fail "a press on the letterbox bars became a touch"
    "$PNG_CHECK" "$work/window.png" "$work"/writable/screenshot_*.png || fail "a blank window screenshot"
    # Closing the window ends the game long before the frame count.
    printf '3 close\n' >"$work/close.input"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=x11 expect_status 0 xvfb-run -a -s "-screen 0 800x600x24" "$DESKTOP" "${folders[@]}" \
      --frames 1000000 --test-input "$work/close.input"
    ;;
  memory)
    # A minute more on the title screen must not make the host's peak memory grow.
    [ "$SANITIZED" = 0 ] || { echo "e2e memory: SKIPPED: a sanitizer build's allocator keeps freed memory"; exit 77; }
    [ -x /usr/bin/time ] || { echo "e2e memory: SKIPPED: /usr/bin/time is not installed"; exit 77; }
    peak() {  # peak SECONDS: the peak resident size in KB of a run that waits SECONDS on the title screen
      printf 'wait-screen HomeLayer 30\nwait %s\n' "$1" >"$work/wait-$1.script"
      expect_status 0 /usr/bin/time -f '%M' -o "$work/peak-$1.txt" "$HEADLESS" --script "$work/wait-$1.script" \
        "${folders[@]}" --seed 5 --log "$work/log-$1.txt"
      cat "$work/peak-$1.txt"
    }
    short=$(peak 10)
    long=$(peak 70)
    echo "e2e memory: peak ${short} KB after 10 s, ${long} KB after 70 s"
    [ "$long" -le $((short + short / 10)) ] || fail "the peak grew from ${short} KB to ${long} KB in a minute"
    ;;
  photo-memory)
    # A camera and an album picture far larger than the screen must cost the photo corner no more than
    # pictures of the screen's size: its peak memory with 8000 x 6000 and 8192 x 8192 pictures stays within
    # 1.5 times the peak with 640 x 960 ones. The faces cut from them are the face mask's size.
    [ "$SANITIZED" = 0 ] || { echo "e2e photo-memory: SKIPPED: a sanitizer build's allocator keeps freed memory"; exit 77; }
    [ -x /usr/bin/time ] || { echo "e2e photo-memory: SKIPPED: /usr/bin/time is not installed"; exit 77; }
    "$BIG_PICTURES" "$work" || fail "the pictures could not be made"
    peak() {  # peak NAME CAMERA ALBUM: the peak resident size in KB of faces cut from CAMERA and ALBUM
      local out="$work/$1"
      mkdir -p "$out"
      {
        printf 'include %s/road/start.script\nwait 1\n' "$SCRIPTS"
        printf 'camera-picture %s\ntap-widget photo_btn_take\nwait 0.5\ntap-widget take_btn_photo\nwait 0.5\n' "$2"
        printf 'tap-widget adjust_btn_yes\nexpect-file writable:myHead1.png\nwait 1.5\n'
        printf 'tap-widget photo_btn_album\nalbum-pick %s\nwait 0.5\ntap-widget adjust_btn_yes\nwait 1.5\n' "$3"
        printf 'expect-screen ContorlLayer\n'
      } >"$out/faces.script"
      expect_status 0 /usr/bin/time -f '%M' -o "$out/peak.txt" "$HEADLESS" --script "$out/faces.script" \
        --writable "$out/writable" --storage "$out/storage" --seed 11 --log "$out/log.txt"
      for face in "$out"/writable/myHead*.png; do
        ihdr=$(od -An -tu1 -j16 -N10 "$face" | tr -s ' ')
        [ "$ihdr" = " 0 0 0 240 0 0 1 24 8 6" ] || fail "$1: $(basename "$face") has the IHDR$ihdr"
      done
      cat "$out/peak.txt"
    }
    small=$(peak small "$work/small.jpg" "$work/small.png")
    big=$(peak big "$work/big.jpg" "$work/big.png")
    echo "e2e photo-memory: peak ${small} KB with 640 x 960 pictures, ${big} KB with 8000 x 6000 and 8192 x 8192"
    [ "$big" -le $((small + small / 2)) ] || fail "the big pictures raised the peak from ${small} KB to ${big} KB"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: passed"
