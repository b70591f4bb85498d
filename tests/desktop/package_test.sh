#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` gives kadris_*.deb holding every installed file under
# /usr, with the libraries' packages and the Qt platform plugin as dependencies.
# With CI=true and root, it is also installed with apt-get, run, and removed again.
# Usage: package_test.sh BUILD_DIR (install|contents)
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$1
mode=$2

if [[ $mode == install && ( ${CI:-} != true || $(id -u) -ne 0 ) ]]; then
  echo "SKIP: installing the package runs only as root under CI (CI=true)"
  exit 77
fi

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(ls "$work"/package/kadris_*.deb 2>/dev/null | head -1)
[[ -n $deb ]] || fail "no kadris_*.deb: $(ls "$work/package")"

files=(
  /usr/bin/kadris /usr/bin/kadris-convert /usr/bin/kadris-thumbnailer /usr/bin/kadris-samples
  /usr/share/applications/kadris.desktop /usr/share/mime/packages/kadris.xml
  /usr/share/thumbnailers/kadris.thumbnailer /usr/share/metainfo/io.github.kadris.Kadris.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/kadris.svg /usr/share/icons/hicolor/48x48/apps/kadris.png
  /usr/share/man/man1/kadris.1 /usr/share/man/man1/kadris-thumbnailer.1
)

if [[ $mode == contents ]]; then
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/list"
  for file in "${files[@]}"; do grep -qx "$file" "$work/list" || fail "$file not in the package"; done
  grep -v '^/usr' "$work/list" | grep -v '^/$' && fail "files outside /usr"
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libc6 libstdc++6 libpng16-16 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
      fail "Depends lacks $package: $depends"
  done
  [[ $(dpkg-deb -f "$deb" Package) == kadris ]] || fail "package name"
  # KDE's preview plugin comes in kadris-dolphin: the viewer's package pulls in no KDE library.
  grep -iE 'kf5|kio|qt5' <<<"$depends" && fail "the viewer's package depends on KDE: $depends"
  grep '/kf5/' "$work/list" && fail "KDE files in the viewer's package"
  echo "package contents: all checks passed"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install"; }
for file in "${files[@]}"; do [[ -e $file ]] || fail "$file not installed"; done
[[ $(kadris --version) =~ ^kadris\  ]] || fail "kadris --version"
kadris-samples "$work/samples" || fail "kadris-samples"
kadris-thumbnailer -s 128 "$work/samples/$(ls "$work/samples" | head -1)" "$work/thumb.png" || fail "thumbnailer"
[[ $(png_size "$work/thumb.png") == 128x96 ]] || fail "thumbnail size"
# The desktop entry's command, run as an ordinary user: the viewer opens the sample and
# keeps its settings in ~/.config/kadris/, since it may not write beside the installed program.
home=$(mktemp -d /tmp/kadris-home.XXXXXX)
chmod 0777 "$home"
cp "$work/samples/bars.scr" "$home/"
chmod 0644 "$home/bars.scr"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/kadris.desktop)
read -r -a words <<<"${command/\%f/$home/bars.scr}"
setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME="$home" QT_QPA_PLATFORM=offscreen PATH=/usr/bin \
  "${words[@]}" >"$work/viewer.log" 2>&1 &
viewer=$!
for _ in $(seq 50); do [[ -d $home/.config/kadris ]] && break; sleep 0.1; done
sleep 0.5
kill -TERM "$viewer"
wait "$viewer"
status=$?
[[ $status -eq 0 ]] || { cat "$work/viewer.log" >&2; rm -rf "$home"; fail "the viewer from the desktop entry exited $status"; }
[[ -d $home/.config/kadris ]] || { rm -rf "$home"; fail "no ~/.config/kadris/"; }
rm -rf "$home"
[[ -z $(ls /usr/bin | grep -F 'кфг') ]] || fail "settings written beside the installed program"
echo "ok: the installed viewer runs from its desktop entry and keeps settings in ~/.config/kadris/"

apt-get remove -y -qq --purge kadris >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get remove"; }
for file in "${files[@]}"; do [[ ! -e $file ]] || fail "$file left after removal"; done
dpkg-query -W kadris >/dev/null 2>&1 && fail "package still known to dpkg"
echo "package install: all checks passed"
