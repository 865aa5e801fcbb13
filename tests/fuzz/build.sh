#!/usr/bin/env bash
# Builds the decoder fuzzers with clang's libFuzzer (not part of the CMake
# build or ctest) and, with "run", fuzzes each for a while.
#   tests/fuzz/build.sh            build into build-fuzz/
#   tests/fuzz/build.sh run [secs] build, then fuzz each harness for secs (default 120)
# The system libpng and libjpeg are not instrumented, so the fuzzer sees only
# our own code. For a real run, build both from their Debian sources with
#   -fsanitize=address,undefined,fuzzer-no-link
# and point at them (each folder holds the headers and the static library):
#   FUZZ_PNG_DIR=.../libpng-1.6.39 FUZZ_JPEG_DIR=.../libjpeg-turbo-2.1.5 tests/fuzz/build.sh
# (FUZZ_JPEG_DIR/b is the CMake build folder with jconfig.h and libjpeg.a.)
# Likewise FUZZ_PUGIXML_DIR=.../pugixml-1.13 compiles pugixml's src/pugixml.cpp
# into the plist fuzzer instead of linking the system library.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-fuzz
mkdir -p "$out/seeds/image" "$out/seeds/plist" "$out/corpus/image" "$out/corpus/plist"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I"$root")
san=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
libs=(-lpng -ljpeg -ldeflate -lpugixml -lz)
if [ -n "${FUZZ_PNG_DIR:-}" ] && [ -n "${FUZZ_JPEG_DIR:-}" ]; then
  flags+=(-I"$FUZZ_PNG_DIR" -I"$FUZZ_JPEG_DIR" -I"$FUZZ_JPEG_DIR/b")
  libs=("$FUZZ_PNG_DIR/libpng16.a" "$FUZZ_JPEG_DIR/b/libjpeg.a" -ldeflate -lpugixml -lz)
fi

clang++ "${flags[@]}" "${san[@]}" -o "$out/image_fuzz" "$root/tests/fuzz/image_fuzz.cpp" \
  "$root"/engine/image/*.cpp "$root"/engine/image/detail/*.cpp \
  "$root"/engine/io/*.cpp "$root"/engine/io/detail/*.cpp "$root"/engine/base/*.cpp "${libs[@]}"
pugi=(-lpugixml)
pugiflags=()
if [ -n "${FUZZ_PUGIXML_DIR:-}" ]; then
  pugi=("$FUZZ_PUGIXML_DIR/src/pugixml.cpp")
  pugiflags=(-I"$FUZZ_PUGIXML_DIR/src")
fi
clang++ "${flags[@]}" "${pugiflags[@]}" "${san[@]}" -o "$out/plist_fuzz" "$root/tests/fuzz/plist_fuzz.cpp" \
  "$root"/engine/io/*.cpp "$root"/engine/io/detail/*.cpp "$root"/engine/base/*.cpp "${pugi[@]}" -lz
clang++ "${flags[@]}" -o "$out/make_seeds" "$root/tests/fuzz/make_seeds.cpp" -lpng -ljpeg
"$out/make_seeds" "$out/seeds/image"
cp "$root"/tests/data/*.png "$root"/tests/data/*.jpg "$out/seeds/image/" 2>/dev/null || true
printf '<plist><dict><key>a</key><array><integer>1</integer><real>2.5</real><true/><string>x &amp; y</string><dict><key>b</key><data>aGk=</data></dict></array></dict></plist>' \
  > "$out/seeds/plist/every.plist"

if [ "${1:-}" = "run" ]; then
  secs=${2:-120}
  for f in image plist; do
    echo "fuzz: $f for ${secs}s"
    "$out/${f}_fuzz" -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=2560 \
      -dict="$root/tests/fuzz/$f.dict" -print_final_stats=1 "$out/corpus/$f" "$out/seeds/$f" 2>&1 | tail -20
  done
fi
