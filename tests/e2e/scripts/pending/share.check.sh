#!/usr/bin/env bash
# The share case's files: two album pictures, and two e-mails that a standard MIME parser reads, each
# with the subject, the body and a PNG attachment that decodes (the group picture at 464 x 510).
set -euo pipefail
storage="$WORK_CASE/storage"
shopt -s nullglob
albums=("$storage"/quillaby/*.jpg)
[ "${#albums[@]}" -eq 2 ] || { echo "share: ${#albums[@]} album pictures, expected 2" >&2; exit 1; }
python3 - "$storage/outbox" <<'PY'
import email, email.policy, struct, sys, zlib, pathlib
mails = sorted(pathlib.Path(sys.argv[1]).glob("*.eml"))
assert len(mails) == 2, f"{len(mails)} e-mails, expected 2"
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
print("share: two e-mails parsed,", sizes)
PY
