#!/usr/bin/env bash
# lintian, Debian's own package checker, on every package cpack writes: no error, no
# warning, and none of its hardening tags (those are only informational), apart from the
# tags named as allowed. Its whole output goes to the test's log.
# Usage: package_lintian_test.sh BUILD_DIR [ALLOWED_TAG...]
set -uo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/debian_package.sh"
build=$1
shift
allowed=" $* "

command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }
build_packages "$build"

failures=()
for package in "$work"/package/*.deb; do
  name=$(basename "$package")
  echo "lintian -I $name:"
  # --fail-on none: the exit status then says only whether lintian itself could run.
  lintian -I --fail-on none "$package" >"$work/lintian.out" 2>"$work/lintian.err" ||
    { cat "$work/lintian.err" >&2; fail "lintian could not check $name"; }
  sed 's/^/  /' "$work/lintian.out"
  while read -r severity _ tag context; do
    [[ $severity == E: || $severity == W: || ($severity == I: && $tag == hardening-*) ]] || continue
    [[ $allowed == *" $tag "* ]] || failures+=("$name: $severity $tag $context")
  done <"$work/lintian.out"
done
[[ ${#failures[@]} -eq 0 ]] || fail "lintian:$(printf '\n  %s' "${failures[@]}")"
echo "package lintian: every package passes"
