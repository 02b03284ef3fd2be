#!/usr/bin/env bash
# Takes a 640x960 screenshot of every screen and of all forty stages with the headless game and
# lays them into one contact sheet.
#
# usage: tools/contact_sheet/make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH [SHOTS_DIR]]
# (SHOTS_DIR keeps the screenshots; by default they go to a temporary folder.)
set -euo pipefail

build=${1:?usage: make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH]}
out=${2:?usage: make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH]}
tile=${3:-200}
game="$build/hosts/desktop/milkatos"
sheet="$build/tools/contact_sheet/milkatos_contact_sheet"
if [ -n "${4:-}" ]; then
  shots=$4
  mkdir -p "$shots"
else
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
fi

shoot() {  # NAME SCRIPT-TEXT FLAGS...
  local name=$1 script=$2
  shift 2
  printf '%s\n' "$script" > "$shots/$name.play"
  "$game" --headless --frame 640x960 --seed 1 --script "$shots/$name.play" --max-seconds 30 \
    --screenshot "$shots/$name.png" "$@" > /dev/null
}

# Points are design points, origin at the lower left. The first title shows the update dialog;
# a tap closes it. With the title's advertising on, play is centred at (88, 156) and how to play
# at (88, 112).
shoot update 'wait 4'
shoot title $'wait 4\ntap 160 240\nwait 1.5'
shoot select1 $'wait 4\ntap 160 240\nwait 1.5\ntap 88 156\nwait 2' --progress 14
shoot select2 $'wait 4\ntap 160 240\nwait 1.5\ntap 88 156\nwait 2\ntap 288 24\nwait 1.5' --progress 40
shoot rules $'wait 4\ntap 160 240\nwait 1.5\ntap 88 112\nwait 2'
shoot result $'wait 1\nsolve\nwait 7' --stage 1
captions=("$shots/update.png=お知らせ" "$shots/title.png=タイトル" \
          "$shots/select1.png=ステージ選択 1" "$shots/select2.png=ステージ選択 2" \
          "$shots/rules.png=あそびかた" "$shots/result.png=クリア")
for n in $(seq 1 40); do
  shoot "stage$n" 'wait 1.5' --stage "$n"
  captions+=("$shots/stage$n.png=Lv$(printf %02d "$n")")
done
"$sheet" "$out" 8 "$tile" "${captions[@]}"
