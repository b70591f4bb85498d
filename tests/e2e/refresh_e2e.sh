#!/usr/bin/env bash
# The viewer keeps answering while it refreshes a big folder that keeps changing: every
# press of Right shows the next file, however the refreshes fall, and the refreshes still
# land (the count in the title grows). The folder holds long Cyrillic names sorted under
# ru_RU.UTF-8. How quickly a key is answered is app_bench's figure (Right during
# refreshes); the deadlines here only tell an answer from none, on a loaded machine too.
# Usage: refresh_e2e.sh <path of the built kadris> [number of files]
set -euo pipefail

program=$1
count=${2:-60000}
if [[ -z ${KADRIS_E2E_INSIDE_X:-} ]]; then
  export KADRIS_E2E_INSIDE_X=1
  exec bash "$(dirname "$0")/with_xvfb.sh" --window-manager 1024x768 bash "$0" "$@"
fi

# A press that shows nothing within this many seconds was not answered.
answer_seconds=10
presses=20

work=$(mktemp -d)
viewer_pid=
feeder_pid=
cleanup() {
  [[ -n $feeder_pid ]] && kill "$feeder_pid" 2>/dev/null || true
  [[ -n $viewer_pid ]] && kill -KILL "$viewer_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/bin" "$work/pictures"
cp "$program" "$work/bin/kadris"
pictures="$work/pictures"
config="$work/bin/Кадрис.кфг"
stems=("Картинка_из_старой_коллекции_Спектрума_" "ЗАСТАВКА ИГРЫ Подземелья и драконы "
  "ёжик_в_тумане_перерисованный_вручную_" "Портрет художника в юности, вариант ")
extensions=(.scr .SCR .atr .mg1 .Scr)
(
  cd "$pictures"
  for ((i = 0; i < count; i++)); do
    printf '%s%d_кадр%s\0' "${stems[i % 4]}" $(((i * 7919) % 1000003)) "${extensions[i % 5]}"
  done | xargs -0 touch
)
write_config "$config" "Файлы из недавней директории=1" "Недавняя директория=$pictures/" \
  "Автообновление пути файлов=1" "Интервал автообновления пути файлов=1"

locale=ru_RU.UTF-8
locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' || locale=C.UTF-8
LC_ALL=$locale "$work/bin/kadris" 2>"$work/stderr" &
viewer_pid=$!

window=
title() { xdotool getwindowname "$window" 2>/dev/null; }
shown_name() {
  local text
  text=$(title)
  echo "${text#*  }"
}
listed() { [[ $(title) == "Кадрис : 1/$count  "* ]]; }
wait_for 30 find_window || fail "no window appeared"
wait_for 60 listed || fail "folder not listed: title '$(title)'"
echo "ok: the folder of $count files is listed under $locale"

# New files, named to sort after all others, keep the folder changing: every tick lists it.
(
  for ((i = 0; ; i++)); do
    : >"$pictures/яя_новый_$i.scr"
    sleep 0.3
  done
) &
feeder_pid=$!

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
first_count=$(title | sed 's/^Кадрис : [0-9]*\/\([0-9]*\) .*/\1/')
before=
stepped() { [[ $(shown_name) != "$before" ]]; }
for ((press = 0; press < presses; press++)); do
  sleep "0.$((RANDOM % 3 + 1))"
  before=$(shown_name)
  xdotool key Right
  wait_for "$answer_seconds" stepped || fail "Right did not step: title '$(title)'"
done
echo "ok: $presses presses of Right during refreshes, each answered"
counted() { (($(title | sed 's/^Кадрис : [0-9]*\/\([0-9]*\) .*/\1/') > first_count)); }
wait_for 60 counted || fail "no refresh landed: count $first_count, title '$(title)'"
last_count=$(title | sed 's/^Кадрис : [0-9]*\/\([0-9]*\) .*/\1/')
echo "ok: refreshes landed meanwhile (count $first_count, then $last_count)"

kill "$feeder_pid"
feeder_pid=
kill -TERM "$viewer_pid"
status=0
wait "$viewer_pid" || status=$?
viewer_pid=
[[ $status == 0 ]] || fail "exit status $status after SIGTERM"
echo "ok: SIGTERM closes the viewer"
