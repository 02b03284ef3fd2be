#!/usr/bin/env bash
# Takes a 640x960 screenshot of every screen and of all forty stages with the headless game and
# lays them into one contact sheet.
#
# usage: tools/contact_sheet/make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH [SHOTS_DIR [LANG]]]
# (SHOTS_DIR keeps the screenshots; by default, or when empty, they go to a temporary folder.
# LANG is the game's language, ja unless given; the captions are in it too.)
set -euo pipefail

build=${1:?usage: make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH]}
out=${2:?usage: make_contact_sheet.sh BUILD_DIR OUT.png [TILE_WIDTH]}
tile=${3:-200}
language=${5:-ja}
texts="$build/assets/text"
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
    --screenshot "$shots/$name.png" --lang "$language" "$@" > /dev/null
}

caption() {  # ID: its text in the sheet's language, else in Japanese
  local table text
  for table in "$texts/$language.tsv" "$texts/ja.tsv"; do
    text=$(awk -F '\t' -v id="$1" '$1 == id { print $2; exit }' "$table" 2> /dev/null)
    if [ -n "$text" ]; then
      printf '%s' "$text"
      return
    fi
  done
  printf '%s' "$1"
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
update=$(caption "sheet.update")
title=$(caption "sheet.title")
select=$(caption "sheet.select")
rules=$(caption "sheet.rules")
result=$(caption "sheet.result")
captions=("$shots/update.png=$update" "$shots/title.png=$title" "$shots/select1.png=$select 1"
          "$shots/select2.png=$select 2" "$shots/rules.png=$rules" "$shots/result.png=$result")
for n in $(seq 1 40); do
  shoot "stage$n" 'wait 1.5' --stage "$n"
  captions+=("$shots/stage$n.png=Lv$(printf %02d "$n")")
done
"$sheet" "$out" 8 "$tile" "${captions[@]}"
