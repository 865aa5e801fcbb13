#!/usr/bin/env bash
# The party's share picture: a PNG 501 wide, as tall as the 640 x 960 frame's shape gives (751).
set -euo pipefail
shopt -s nullglob
pictures=("$WORK_CASE"/storage/quillaby/share/*.png)
[ "${#pictures[@]}" -eq 1 ] || { echo "expected one share picture, found ${#pictures[@]}" >&2; exit 1; }
read -r -a size <<<"$(od -An -tu1 -j16 -N8 "${pictures[0]}")"
width=$(( (size[0] << 24) | (size[1] << 16) | (size[2] << 8) | size[3] ))
height=$(( (size[4] << 24) | (size[5] << 16) | (size[6] << 8) | size[7] ))
[ "$width" -eq 501 ] && [ "$height" -eq 751 ] || { echo "share picture is ${width}x${height}, not 501x751" >&2; exit 1; }
