#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` gives kadris_*.deb holding every installed file under
# /usr, with the libraries' packages, the Qt platform plugin and Qt's translations as
# dependencies. With CI=true and root, it is also installed with apt-get, run, and removed.
# Usage: package_test.sh BUILD_DIR (install|contents)
set -uo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/debian_package.sh"
build=$1
mode=$2

[[ $mode == install ]] && require_system_install
build_packages "$build"

files=(
  /usr/bin/kadris /usr/bin/kadris-convert /usr/bin/kadris-thumbnailer /usr/bin/kadris-samples
  /usr/share/applications/kadris.desktop /usr/share/mime/packages/kadris.xml
  /usr/share/thumbnailers/kadris.thumbnailer /usr/share/metainfo/io.github.kadris.Kadris.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/kadris.svg /usr/share/icons/hicolor/48x48/apps/kadris.png
  /usr/share/man/man1/kadris.1.gz /usr/share/man/man1/kadris-thumbnailer.1.gz
  /usr/share/doc/kadris/copyright /usr/share/doc/kadris/changelog.gz
)

if [[ $mode == contents ]]; then
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/list"
  for file in "${files[@]}"; do grep -qx "$file" "$work/list" || fail "$file not in the package"; done
  grep -v '^/usr' "$work/list" | grep -v '^/$' && fail "files outside /usr"
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libc6 libstdc++6 libpng16-16 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins \
    qt6-translations-l10n; do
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

install_package
for file in "${files[@]}"; do [[ -e $file ]] || fail "$file not installed"; done
[[ $(kadris --version) =~ ^kadris\  ]] || fail "kadris --version"
kadris-samples "$work/samples" || fail "kadris-samples"
kadris-thumbnailer -s 128 "$work/samples/$(ls "$work/samples" | head -1)" "$work/thumb.png" || fail "thumbnailer"
[[ $(png_size "$work/thumb.png") == 128x96 ]] || fail "thumbnail size"

# The desktop entry's command, run by root and by an ordinary user: the viewer opens the
# sample and keeps its settings in ~/.config/kadris/, never beside the installed program,
# even where it may write. Nothing under /usr changes.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/kadris.desktop)
stamp=$(mktemp /tmp/kadris-stamp.XXXXXX)
run_viewer() {  # run_viewer USER_ID
  local home status viewer
  home=$(mktemp -d /tmp/kadris-home.XXXXXX)
  chmod 0777 "$home"
  cp "$work/samples/bars.scr" "$home/"
  chmod 0644 "$home/bars.scr"
  read -r -a words <<<"${command/\%f/$home/bars.scr}"
  setpriv --reuid="$1" --regid="$1" --clear-groups env -i HOME="$home" QT_QPA_PLATFORM=offscreen PATH=/usr/bin \
    "${words[@]}" >"$work/viewer.log" 2>&1 &
  viewer=$!
  for _ in $(seq 50); do [[ -f $home/.config/kadris/Кадрис.кфг ]] && break; sleep 0.1; done
  sleep 0.5
  kill -TERM "$viewer"
  wait "$viewer"
  status=$?
  [[ -f $home/.config/kadris/Кадрис.кфг ]]
  local kept=$?
  rm -rf "$home"
  [[ $status -eq 0 ]] || { cat "$work/viewer.log" >&2; fail "user $1: the viewer from the desktop entry exited $status"; }
  [[ $kept -eq 0 ]] || fail "user $1: no ~/.config/kadris/Кадрис.кфг"
}
run_viewer 0
run_viewer 65534
written=$(find /usr -newer "$stamp" 2>/dev/null)
rm -f "$stamp"
[[ -z $written ]] || fail "the viewer wrote under /usr: $written"
echo "ok: the installed viewer, run by root and by a user, keeps settings in ~/.config/kadris/"

apt-get remove -y -qq --purge kadris >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get remove"; }
for file in "${files[@]}"; do [[ ! -e $file ]] || fail "$file left after removal"; done
dpkg-query -W kadris >/dev/null 2>&1 && fail "package still known to dpkg"
echo "package install: all checks passed"
