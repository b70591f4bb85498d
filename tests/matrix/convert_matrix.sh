#!/usr/bin/env bash
# kadris-convert over hostile and unlucky input: every size of every extension (empty,
# short, long, 64 KiB + N, a 4 GiB sparse file), things that are not files but are named
# like pictures, and hostile names. It never dies of a signal, never waits, answers 0 or
# 1, names the file and the cause of every failure, writes only its PNG files and never
# touches an input.
# Usage: convert_matrix.sh <kadris-convert> <kadris-file-types>
set -uo pipefail
convert=$1
file_types=$2
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/helpers.sh"

read_extensions "$file_types"

in="$work/in"
out="$work/out"
mkdir -p "$in" "$out"

# The state of a folder: every name, type, size and modification time.
snapshot() { find "$1" -printf '%p %y %s %T@\n' | LC_ALL=C sort; }

# run_convert LABEL ARGS...: runs in --info mode and in PNG mode and checks the answer.
run_convert() {
  local label=$1
  shift
  local mode status
  for mode in info png; do
    local args=(--info)
    [[ $mode == png ]] && args=(-o "$out")
    timeout 20 "$convert" "${args[@]}" -- "$@" >"$work/stdout" 2>"$work/stderr"
    status=$?
    if [[ $status -eq 124 ]]; then
      fail_later "$label ($mode): still running after 20 s"
    elif [[ $status -gt 1 ]]; then
      fail_later "$label ($mode): exit $status: $(head -c 300 "$work/stderr")"
    elif [[ $status -eq 1 ]]; then
      # One line per failed file, each naming its cause after the file.
      grep -q '^kadris-convert: .*: .' "$work/stderr" || fail_later "$label ($mode): exit 1 without a reason"
    elif [[ -s $work/stderr ]]; then
      fail_later "$label ($mode): exit 0 but said: $(head -c 300 "$work/stderr")"
    fi
  done
}

# In upper and in lower case.
mapfile -t lower < <(printf '%s\n' "${extensions[@]}" | tr 'A-Z' 'a-z')
make_sizes "$in" "${extensions[@]}" "${lower[@]}"
before=$(snapshot "$in")
for file in "$in"/*; do run_convert "$(basename "$file")" "$file"; done
[[ $(snapshot "$in") == "$before" ]] || fail_later "the input folder changed"
[[ -z $(find "$out" -type f ! -name '*.png') ]] || fail_later "wrote files that are not PNG: $(find "$out" -type f ! -name '*.png')"
echo "ok: every size of every extension"

# Named like pictures, but no picture files: on the command line they fail at once.
rm -rf "$in" "$out" && mkdir -p "$in" "$out"
head -c 6912 /dev/zero >"$in/good.scr"
make_special "$in"
ln -s /dev/null "$in/null.atr"
for name in fifo.scr device.scr null.atr folder.scr dangling.scr; do
  timeout 10 "$convert" -o "$out" -- "$in/$name" >/dev/null 2>"$work/stderr"
  status=$?
  [[ $status -eq 1 ]] || fail_later "$name: exit $status, not 1"
  grep -q "$name: ." "$work/stderr" || fail_later "$name: no reason given: $(cat "$work/stderr")"
done
run_convert "special files with a picture" "$in"/*
[[ -s $out/good.scr.png ]] || fail_later "the picture among special files was not converted"
echo "ok: FIFO, device links, directory and dangling link"

# Hostile names: every byte but '/' and NUL is a Linux file name's.
rm -rf "$in" "$out" && mkdir -p "$in" "$out"
make_hostile_names "$in"
for name in "${hostile_names[@]}"; do
  timeout 10 "$convert" -o "$out" -- "$in/$name" >/dev/null 2>"$work/stderr"
  status=$?
  [[ $status -eq 0 ]] || fail_later "$(printf '%q' "$name"): exit $status: $(cat "$work/stderr")"
  timeout 10 "$convert" --info -- "$in/$name" >"$work/stdout" 2>/dev/null || fail_later "$(printf '%q' "$name"): --info failed"
  grep -qF -- "$in/$name" "$work/stdout" || fail_later "$(printf '%q' "$name"): --info does not name the file"
done
written=$(find "$out" -type f -printf x | wc -c)
[[ $written -eq ${#hostile_names[@]} ]] || fail_later "expected ${#hostile_names[@]} PNG files, found $written"
echo "ok: names with a line break, backslash, colon, invalid UTF-8, blanks, dash, star"

# A path over 4,095 bytes: a clear failure, no crash.
long=$in
while [[ ${#long} -le 4200 ]]; do long="$long/$(printf 'd%.0s' {1..200})"; done
(mkdir -p "$long" 2>/dev/null) || true
timeout 10 "$convert" -o "$out" -- "$long/x.scr" >/dev/null 2>"$work/stderr"
status=$?
[[ $status -eq 1 ]] || fail_later "a path of ${#long} bytes: exit $status, not 1"
grep -q 'x.scr: .' "$work/stderr" || fail_later "a path of ${#long} bytes: no reason given"
echo "ok: a path over 4,095 bytes"

end_of_failures
echo "convert matrix: all rows passed"
