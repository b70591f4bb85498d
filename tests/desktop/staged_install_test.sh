#!/usr/bin/env bash
# An install into a staging folder holds every file the desktop needs, and its MIME
# database gives our types to our extensions in either case and leaves .3, .img and .rgb
# files their established types.
# Usage: staged_install_test.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$1
stage="$work/stage"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install"; }
root="$stage/usr"
expected=(
  bin/kadris bin/kadris-convert bin/kadris-thumbnailer bin/kadris-samples
  share/applications/kadris.desktop
  share/mime/packages/kadris.xml
  share/thumbnailers/kadris.thumbnailer
  share/metainfo/io.github.kadris.Kadris.metainfo.xml
  share/icons/hicolor/scalable/apps/kadris.svg
  share/man/man1/kadris.1.gz share/man/man1/kadris-convert.1.gz
  share/man/man1/kadris-thumbnailer.1.gz share/man/man1/kadris-samples.1.gz
  share/doc/kadris/copyright share/doc/kadris/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/kadris.png")
  [[ $(png_size "$root/share/icons/hicolor/${size}x${size}/apps/kadris.png") == "${size}x${size}" ]] ||
    fail "icon ${size}x${size} has another size"
done
for file in "${expected[@]}"; do
  [[ -s "$root/$file" ]] || fail "missing from the install: $file"
done
for program in kadris kadris-convert kadris-thumbnailer kadris-samples; do
  [[ -x "$root/bin/$program" ]] || fail "$program is not executable"
done
for page in "$root"/share/man/man1/*.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >/dev/null 2>"$work/man.err" && [[ ! -s "$work/man.err" ]] ||
    fail "man page $page: $(cat "$work/man.err")"
done
echo "ok: every file installed"

# The staged MIME database, read as GNOME reads it (xdg-mime through gio).
update-mime-database "$root/share/mime" || fail "update-mime-database"
query() {  # query DATA_HOME FILE
  XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$1" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$2" 2>/dev/null
}
mkdir -p "$work/files" "$work/no-data"
declare -A type_of=(
  [scr]=scr [atr]=atr [gsc]=gsc [hrg]=hrg [ifl]=ifl [mc]=mc [mcx]=mcx [mg1]=mg [mg2]=mg
  [mg4]=mg [mg8]=mg [mgs]=mgs [mlt]=mlt [ss4]=ss4 [scs4]=scs4
  [tap]=tap [tzx]=tzx [pzx]=pzx [sna]=sna [z80]=z80 [szx]=szx [trd]=trd [scl]=scl
  [\$c]=hobeta [\$b]=hobeta [\$d]=hobeta [\$#]=hobeta
)
for extension in "${!type_of[@]}"; do
  upper=${extension^^}
  for name in "picture.$extension" "PICTURE.$upper"; do
    head -c 6912 /dev/urandom >"$work/files/$name"
    got=$(query "$root/share" "$work/files/$name")
    [[ $got == "image/x-spectrum-${type_of[$extension]}" ]] || fail "$name is '$got'"
  done
done
echo "ok: every globbed extension in both cases has its type"

printf '.TH PRINTF 3 2024 "" "Library Functions Manual"\n.SH NAME\nprintf \\- formatted output\n' \
  >"$work/files/printf.3"
head -c 65536 /dev/zero >"$work/files/disk.img"
head -c 4096 /dev/zero >"$work/files/photo.rgb"
for name in printf.3 disk.img photo.rgb; do
  before=$(query "$work/no-data" "$work/files/$name")
  after=$(query "$root/share" "$work/files/$name")
  [[ -n $before && $after == "$before" ]] || fail "$name was '$before', is '$after' with our types"
  [[ $after != image/x-spectrum-* ]] || fail "$name taken over: $after"
done
echo "staged install: all checks passed"
