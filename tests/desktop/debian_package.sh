# Shared by the tests that build the Debian packages and install them system-wide; sourced
# after common.sh.

# Installing touches the whole machine: only as root under CI (CI=true), otherwise skip.
require_system_install() {
  if [[ ${CI:-} != true || $(id -u) -ne 0 ]]; then
    echo "SKIP: installing the package runs only as root under CI (CI=true)"
    exit 77
  fi
}

# Builds every package of BUILD_DIR into $work/package and sets $deb to the viewer's.
build_packages() {
  (cd "$1" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
  deb=$(ls "$work"/package/kadris_*.deb 2>/dev/null | head -1)
  [[ -n $deb ]] || fail "no kadris_*.deb: $(ls "$work/package")"
}

# Installs $deb with apt-get. Tests in other build trees of this machine install it too, so
# the lock is held from here to the end of the test, and the package is removed at the end
# however the test ends.
install_package() {
  exec {package_lock}>/tmp/kadris-debian-package.lock
  flock "$package_lock"
  export DEBIAN_FRONTEND=noninteractive
  trap 'remove_package; rm -rf "$work"' EXIT
  apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install"; }
}

remove_package() {
  apt-get remove -y -qq --purge kadris >>"$work/apt.log" 2>&1
}

# Writes the sample pictures with the installed kadris-samples and sets $samples to those
# whose extension the installed file types glob (the desktop knows their type by name).
globbed_samples() {
  local globs sample
  /usr/bin/kadris-samples "$work/samples" || fail "kadris-samples"
  globs=$(grep -o 'pattern="\*\.[^"]*"' /usr/share/mime/packages/kadris.xml | sed 's/.*\*\.//; s/"//')
  samples=()
  for sample in "$work"/samples/*; do
    grep -qixF "${sample##*.}" <<<"$globs" && samples+=("$sample")
  done
  [[ ${#samples[@]} -gt 0 ]] || fail "no sample of a globbed format in $(ls "$work/samples")"
}
