#!/usr/bin/env bash
# Four viewers over one settings file, each having moved its window and applied a setting of
# its own, are ended together by SIGTERM, as a logout ends them; ROUNDS times (40 unless
# given). Every time, the file must hold one viewer's whole geometry and every applied
# setting. Runs on Qt's offscreen platform: no display is needed.
set -euo pipefail
probe=$1
rounds=${2:-40}
work=$(mktemp -d)
pids=()
trap '[[ ${#pids[@]} -gt 0 ]] && kill "${pids[@]}" 2> /dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/helpers.sh"
export QT_QPA_PLATFORM=offscreen
config=$work/Кадрис.кфг

stored() { iconv -f CP1251 -t UTF-8 "$config" | tr -d '\r' | sed -n "s/^$1=//p" | head -1; }
ready() { grep -q '^ready' "$work/out$1"; }

for round in $(seq "$rounds"); do
  printf '[Настройки]\nСохранять координаты главного окна=1\nx=100\ny=80\nВысота=300\nШирина=400\n' |
    iconv -f UTF-8 -t CP1251 > "$config"
  for n in 0 1 2 3; do
    "$probe" "$config" "$n" > "$work/out$n" 2> "$work/err$n" &
    pids+=($!)
  done
  for n in 0 1 2 3; do
    wait_for 10 ready "$n" || fail "round $round: viewer $n did not start: $(cat "$work/err$n")"
  done
  kill -TERM "${pids[@]}"
  for n in 0 1 2 3; do
    wait "${pids[$n]}" || fail "round $round: viewer $n ended with status $?: $(cat "$work/err$n")"
  done
  pids=()
  geometry="$(stored x) $(stored y) $(stored Высота) $(stored Ширина)"
  grep -qx "geometry $geometry" "$work"/out[0-3] ||
    fail "round $round: the file holds $geometry, no viewer's whole geometry of: $(grep -h geometry "$work"/out[0-3])"
  for key in 'Показ слайдов' 'Автообновление пути файлов' 'Случайные слайды' \
    'Случайное открытие из недавней директории'; do
    [[ $(stored "$key") == 1 ]] || fail "round $round: \"$key\" applied but not in the file"
  done
done
echo "$rounds rounds: one viewer's whole geometry and every applied setting, each time"
