#!/usr/bin/env bash
# The whole road's shares: the group picture and two party pictures in the album, and three e-mails that a
# standard MIME parser reads, each with the subject, the body and a PNG attachment that decodes (the group
# picture at 464 x 510).
set -euo pipefail
storage="$WORK_CASE/storage"
shopt -s nullglob
albums=("$storage"/quillaby/*.jpg)
[ "${#albums[@]}" -eq 3 ] || { echo "share: ${#albums[@]} album pictures, expected 3" >&2; exit 1; }
python3 - "$storage/outbox" <<'PY'
import email, email.policy, struct, sys, zlib, pathlib
mails = sorted(pathlib.Path(sys.argv[1]).glob("*.eml"))
assert len(mails) == 3, f"{len(mails)} e-mails, expected 3"
sizes = []
for path in mails:
    message = email.message_from_bytes(path.read_bytes(), policy=email.policy.default)
    assert message["Subject"] == "See my picture for you!", message["Subject"]
    body = message.get_body(preferencelist=("plain",)).get_content().strip()
    assert body == ("My friend, I just made a delicious cupcake at this SUPER FUNNN app!!! Download it for "
                    "FREE now! See if you can make a better one!"), body
    pictures = [p for p in message.iter_attachments() if p.get_content_type() == "image/png"]
    assert len(pictures) == 1, f"{path.name}: {len(pictures)} PNG attachments"
    data = pictures[0].get_content()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path.name}: not a PNG"
    width, height = struct.unpack(">II", data[16:24])
    # Walk the chunks and inflate the pixels: the picture decodes whole.
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    channels = {2: 3, 6: 4}[data[25]]
    assert len(zlib.decompress(idat)) == height * (1 + width * channels), f"{path.name}: short pixels"
    sizes.append((width, height))
assert (464, 510) in sizes, f"no 464 x 510 group picture among {sizes}"
print("share: three e-mails parsed,", sizes)
PY

# The same seed plays the same game: a second run's screenshots are byte for byte the first's.
again="$WORK_CASE/again"
rm -rf "$again"
mkdir -p "$again/shots"
"$HEADLESS" --script "$SCRIPTS/cases/whole-road.script" --shots "$again/shots" --writable "$again/writable" \
  --storage "$again/storage" --seed 11 --log "$again/log.txt" >"$again/out.txt" 2>"$again/err.txt" \
  || { tail -20 "$again/err.txt" >&2; echo "whole road: the second run failed" >&2; exit 1; }
count=0
for shot in "$WORK_CASE"/shots/*.png; do
  name=$(basename "$shot")
  cmp -s "$shot" "$again/shots/$name" || { echo "whole road: $name differs between two runs of seed 11" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "whole road: no screenshots" >&2; exit 1; }
echo "whole road: $count screenshots byte-identical over two runs"
