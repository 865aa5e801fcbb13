# Six cups went into the pan, none of them from a tap or without a design; the pour paused once, and every
# pour loop it started was stopped.
log="$WORK_CASE/log.txt"
set -e
test "$(grep -c 'playEffect sound/cupcakepan.mp3' "$log")" -eq 6
! grep -q 'paper-cups_-1' "$log"
ids=$(sed -n 's/.*playEffect sound\/pour.mp3 loop=1 .* id=\([0-9][0-9]*\).*/\1/p' "$log")
test "$(echo "$ids" | wc -w)" -eq 2
for id in $ids; do grep -q "audio: stopEffect id=$id\$" "$log"; done
