# The faces are the face mask's size (240 x 280), 8-bit RGBA PNGs; character 1 was given none.
set -e
for n in 2 3; do
  head="$WORK_CASE/writable/myHead$n.png"
  ihdr=$(od -An -tu1 -j16 -N10 "$head" | tr -s ' ')
  [ "$ihdr" = " 0 0 0 240 0 0 1 24 8 6" ] || { echo "myHead$n.png: IHDR$ihdr" >&2; exit 1; }
done
[ ! -e "$WORK_CASE/writable/myHead1.png" ] || { echo "myHead1.png should not exist" >&2; exit 1; }
