#!/bin/bash
# The installed files as a desktop and a package manager see them: `cmake --install` into a staging
# folder, then the desktop entry, the AppStream metainfo, the manual page and the icons, each checked
# by its validator and for what a player reads in it.
# Usage: installed_files_check.sh BUILD_DIR. Exits 77 (skipped) where a validator is missing.
set -u
build=$(realpath "$1")
for tool in desktop-file-validate appstreamcli groff python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 || { cat "$stage.log"; fail "cmake --install"; }
rm -f "$stage.log"
usr="$stage/usr"

# --- where everything lands -----------------------------------------------------------------------
expected="bin/korvel
share/applications/korvel.desktop
share/doc/korvel/changelog.gz
share/doc/korvel/copyright
share/doc/korvel/quirks.md
share/icons/hicolor/128x128/apps/korvel.png
share/icons/hicolor/16x16/apps/korvel.png
share/icons/hicolor/24x24/apps/korvel.png
share/icons/hicolor/256x256/apps/korvel.png
share/icons/hicolor/32x32/apps/korvel.png
share/icons/hicolor/48x48/apps/korvel.png
share/icons/hicolor/64x64/apps/korvel.png
share/man/man6/korvel.6.gz
share/metainfo/org.korvel.Korvel.metainfo.xml"
actual=$(cd "$usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" = "$expected" ]; then ok "installed files"; else
  fail "installed files differ:"; diff <(echo "$expected") <(echo "$actual"); fi
[ -x "$usr/bin/korvel" ] && ok "the game is executable" || fail "bin/korvel is not executable"

# --- desktop entry --------------------------------------------------------------------------------
entry="$usr/share/applications/korvel.desktop"
if out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ]; then ok "desktop-file-validate"; else
  fail "desktop-file-validate: $out"; fi
field() { sed -n "s/^$1=//p" "$entry"; }
case ";$(field Categories)" in *";Game;"*) ok "desktop entry is in Games" ;; *) fail "Categories: $(field Categories)" ;; esac
[ "$(field Icon)" = korvel ] && ok "desktop entry icon" || fail "Icon: $(field Icon)"
# The entry's command, run by a shell with a fake game on the PATH, must tell the game that the menu
# started it, so that it keeps its files in the data home.
mkdir -p "$stage/fake/bin" "$stage/fake/home" "$stage/fake/elsewhere"
printf '#!/bin/sh\necho "$*" > "%s/started-with"\n' "$stage/fake" >"$stage/fake/bin/korvel"
chmod +x "$stage/fake/bin/korvel"
exec_line=$(field Exec)
command=$(python3 -c '
import shlex, sys
# Desktop entry quoting: double quotes group, backslash escapes inside them.
print(shlex.join(shlex.split(sys.argv[1])))' "$exec_line")
(cd "$stage/fake/elsewhere" && HOME="$stage/fake/home" PATH="$stage/fake/bin:$PATH" eval "$command")
[ "$(cat "$stage/fake/started-with" 2>/dev/null)" = "--data-home" ] &&
  ok "the desktop entry starts the game with --data-home" ||
  fail "the desktop entry started the game with [$(cat "$stage/fake/started-with" 2>/dev/null)]"

# --- AppStream metainfo ---------------------------------------------------------------------------
metainfo="$usr/share/metainfo/org.korvel.Korvel.metainfo.xml"
if out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then ok "appstreamcli validate --no-net"; else
  fail "appstreamcli validate: $out"; fi
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[ "$version" = 1.5.6 ] && ok "metainfo release is the title screen's version" || fail "metainfo release $version"
grep -q '<launchable type="desktop-id">korvel.desktop</launchable>' "$metainfo" &&
  ok "metainfo names the desktop entry" || fail "metainfo launchable"
# The game plays by keys, and by mouse or touch as well.
controls=$(sed -n 's|.*<control>\(.*\)</control>.*|\1|p' "$metainfo" | LC_ALL=C sort | tr '\n' ' ')
[ "$controls" = "keyboard pointing touch " ] && ok "metainfo lists the keys, the pointer and touch" ||
  fail "metainfo controls: $controls"

# --- manual page ----------------------------------------------------------------------------------
page="$usr/share/man/man6/korvel.6.gz"
if gzip -t "$page" 2>/dev/null; then ok "manual page is gzip"; else fail "manual page is not gzip"; fi
[ "$(od -An -tx1 -j4 -N4 "$page" | tr -d ' ')" = 00000000 ] &&
  ok "gzip header has no time stamp" || fail "manual page gzip carries a time stamp"
warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] && ok "groff finds nothing to warn about" || fail "groff: $warnings"
rendered=$(zcat "$page" | MANWIDTH=80 groff -man -Tutf8 -rLL=80n 2>/dev/null | sed 's/.\x08//g')
for text in "KORVEL(6)" "--fullscreen" "--mute" "--data-home" "~/.local/share/korvel" "--scale" "--help" "--version" "KORVEL.SCO" \
  "Enter" "F1" "F2" "F3" "F4" "F5, F6" "F7, F8" "Alt+Enter" "Play again?" "--mark-shapes" "GAMEPAD" \
  "Start, Back"; do
  grep -qF -- "$text" <<<"$rendered" && ok "manual page tells of $text" || fail "manual page lacks $text"
done
grep -q '^KORVEL 1.5.6' <<<"$(tail -1 <<<"$rendered" | sed 's/^ *//')" &&
  ok "manual page footer carries the version" || fail "manual page footer: $(tail -1 <<<"$rendered")"

# --- icons ----------------------------------------------------------------------------------------
# png_probe PNG X,Y...: the size, then the colour of each pixel as RRGGBB.
png_probe() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat = 8, b''
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    chunk = data[pos + 8:pos + 8 + length]
    pos += 12 + length
    if kind == b'IHDR':
        width, height, depth, colour = struct.unpack('>IIBB', chunk[:10])
        assert (depth, colour) == (8, 2), 'not 8-bit RGB'
    elif kind == b'IDAT':
        idat += chunk
raw, stride, rows, prior, at = zlib.decompress(idat), width * 3, [], bytearray(width * 3), 0
for y in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for x in range(stride):
        a, b, c = line[x - 3] if x >= 3 else 0, prior[x], prior[x - 3] if x >= 3 else 0
        if kind == 1: line[x] = (line[x] + a) & 255
        elif kind == 2: line[x] = (line[x] + b) & 255
        elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            best = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
            line[x] = (line[x] + best) & 255
    rows.append(line)
    prior = line
print(f"{width}x{height}", *(rows[int(y)][3 * int(x):3 * int(x) + 3].hex().upper()
                              for x, y in (point.split(',') for point in sys.argv[2:])))
PY
}
for size in 16 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/korvel.png"
  got=$(png_probe "$icon")
  [ "$got" = "${size}x${size}" ] && ok "icon $size is ${size}x${size}" || fail "icon $size is [$got]"
done
# The stepped-on death cell: black outline, red field, black skull in the middle.
got=$(png_probe "$usr/share/icons/hicolor/256x256/apps/korvel.png" 2,128 20,128 128,80 128,200)
[ "$got" = "256x256 000000 AA0000 000000 AA0000" ] && ok "the icon shows the skull cell" ||
  fail "icon pixels: [$got]"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
