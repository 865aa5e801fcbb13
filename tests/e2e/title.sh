#!/usr/bin/env bash
# The title screen's end-to-end cases: title.sh CASE. Needs HEADLESS,
# PNG_CHECK, SERVER, SCRIPTS and WORK in the environment (set by CMake).
set -uo pipefail
case_name="$1"
work="$WORK/$case_name"
rm -rf "$work"
mkdir -p "$work"
folders=(--writable "$work/writable" --storage "$work/storage")
server_pid=""

fail() { echo "e2e $case_name: $*" >&2; exit 1; }
stop_server() { if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; fi; }
trap stop_server EXIT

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
  title)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/title.script" --shots "$work/shots" "${folders[@]}" --seed 11
    "$PNG_CHECK" "$work/shots/title.png" || fail "the title screen's screenshot is blank"
    ;;
  exit)
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/exit.script" --shots "$work/shots" "${folders[@]}" --seed 12
    "$PNG_CHECK" "$work/shots/exit-dialog.png" || fail "the exit dialog's screenshot is blank"
    # The game has really ended: a command that needs frames after the yes cannot run.
    { cat "$SCRIPTS/exit.script"; echo "wait 1"; } >"$work/exit-then-wait.script"
    expect_status 1 "$HEADLESS" --script "$work/exit-then-wait.script" --shots "$work/shots2" \
      --writable "$work/writable2" --storage "$work/storage2" --seed 12
    grep -qF "the game ended before this command" "$work/err.txt" || fail "the game did not end on yes"
    ;;
  more-games)
    "$SERVER" "$work/port" &
    server_pid=$!
    for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
    [ -s "$work/port" ] || fail "the more-games server did not start"
    port=$(cat "$work/port")
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/more-games.script" --shots "$work/served" "${folders[@]}" \
      --seed 13 --log "$work/served.log" --more-games-url "http://127.0.0.1:$port/more.json"
    for want in "recieve data is {\"data\":[{\"name\":\"Jelly Jump\"" "icon url is http://127.0.0.1:$port/icon.png"; do
      grep -qF "$want" "$work/served.log" || { cat "$work/served.log" >&2; fail "the log lacks '$want'"; }
    done
    [ "$(grep -cF 'QD====>loading finshed!' "$work/served.log")" -eq 2 ] || fail "the exchange did not finish both requests"
    # Port 9 on loopback: nothing listens, so the title screen keeps the packaged icon.
    expect_status 0 "$HEADLESS" --script "$SCRIPTS/more-games.script" --shots "$work/down" \
      --writable "$work/down-writable" --storage "$work/down-storage" \
      --seed 13 --log "$work/down.log" --more-games-url "http://127.0.0.1:9/more.json"
    grep -qF "error is here" "$work/down.log" || fail "the failed request was not logged"
    "$PNG_CHECK" "$work/served/more-games.png" || fail "the screenshot is blank"
    if cmp -s "$work/served/more-games.png" "$work/down/more-games.png"; then
      fail "the downloaded icon did not replace the packaged one"
    fi
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: passed"
