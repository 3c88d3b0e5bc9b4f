#!/usr/bin/env bash
# Makes the manual's pictures: each program runs in its test mode on a
# scratch copy of the data tree, plays a short script of what a user does
# and takes its screenshots, which are written as PNG files 512 pixels wide.
#
#   bash tools/make_doc_pictures.sh RUN_DIR OUT_DIR [SCRATCH_DIR]
#
# RUN_DIR is a build's data tree (build/run), OUT_DIR where the pictures go
# (docs/pictures to remake the committed ones). With SCRATCH_DIR the
# programs' folders are kept there, one a program, with the files the runs
# wrote (the manual's tests read them); without it they are removed. Needs
# an X display and netpbm.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RUN_DIR OUT_DIR [SCRATCH_DIR]" >&2; exit 2; }
run=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
if [ $# -ge 3 ]; then
  mkdir -p "$3"
  scratch=$(cd "$3" && pwd)
else
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
fi
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-0}

# A program folder as on a new machine: the data tree linked where it can be
# (the programs save by replacing a file, which leaves a link's original
# alone) and copied where it cannot, without anybody's preferences, logs or
# saved output; the programs themselves are copied. The language was chosen
# at an earlier start.
folder() {
  local tree=$scratch/$1
  rm -rf "$tree"
  cp -rl "$run" "$tree" 2>/dev/null || { rm -rf "$tree"; cp -r "$run" "$tree"; }
  rm -rf "$tree/Resources/Preferences" "$tree/Output" "$tree/test_files"
  rm -f "$tree"/*.out "$tree"/*.mov "$tree"/screenshot_*.bmp "$tree/Metbook.txt"
  mkdir -p "$tree/Resources/Preferences"
  for p in Aviora Hullwright Landwright Metbook Wingwright; do
    rm -f "$tree/$p"
    cp "$run/$p" "$tree/$p"
  done
  printf 'I\n740 version\n  1024   768    32     1     0     1    0.020000    0.020000' \
    >"$tree/Resources/Preferences/Solvanes 7 Resolution.prf"
  echo "$tree"
}

# Runs program $1 in its folder on the script read from standard input.
play() {
  local program=$1 tree=$scratch/$1
  shift
  cat >"$tree/script.txt"
  (cd "$tree" && env AVIORA_TEST_SCRIPT="$tree/script.txt" AVIORA_NO_MESSAGE_BOX=1 "$@" \
    timeout 600 "./$program") || { echo "$program failed:" >&2; cat "$tree/Error.out" >&2 || true; exit 1; }
}

# The window y of the file dialog's row of entry $2 of folder $1 (inside
# program $3's folder): the dialog lists folders and design files by name,
# its middle entry in the middle row.
row_y() {
  local dir=$scratch/$3/$1 name=$2 i
  local -a names
  mapfile -t names < <(cd "$dir" && for e in *; do
    if [ -d "$e" ] || [[ "${e,,}" == *.acf ]]; then echo "$e"; fi
  done | LC_ALL=C sort)
  for i in "${!names[@]}"; do
    if [ "${names[$i]}" = "$name" ]; then
      echo $((180 - 10 * (i - ${#names[@]} / 2)))
      return
    fi
  done
  echo "no $name in $dir" >&2
  exit 1
}

# The clicks that choose the trainer in a file dialog open on Aircraft/.
choose_trainer() {
  local ga="Aircraft/General Aviation" y1 y2 y3
  y1=$(row_y Aircraft "General Aviation" "$1")
  y2=$(row_y "$ga" "Trainer Four" "$1")
  y3=$(row_y "$ga/Trainer Four" "Trainer Four.acf" "$1")
  printf 'click 120 %s\nwait 3\nclick 120 %s\nwait 3\nclick 120 %s\nwait 10\n' "$y1" "$y2" "$y3"
}

# Screenshot $2 of program $1 as picture $3.
picture() {
  bmptopnm "$scratch/$1/$2" 2>/dev/null | pamscale -width 512 | pnmtopng -compression 9 >"$out/$3.png"
}

# Aviora: the trainer on runway 06 with its panel, the weather window, the
# take-off of the README's first flight seen from the chase view, two movie
# takes (Ctrl+Space) and two screenshots (Ctrl+-); then the twin jet's glass
# panel and the radio request menu over it. Only the passes before a
# screenshot are drawn.
folder Aviora >/dev/null
play Aviora AVIORA_TEST_MODE=1 AVIORA_TEST_DRAW_EVERY=1000 AVIORA_TEST_PERIOD=0.02 <<'EOF'
plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf
wait 25
menu 1500
wait 3
shot panel.bmp
menu 902
wait 3
shot weather.bmp
key 13
wait 3
key 66
key 113 20
keep_line
until_kias 55 4500
key 98 2
until_airborne 3000
wait 400
menu 1518
wait 50
shot flight.bmp
ctrlkey 32
wait 50
ctrlkey 32
wait 3
ctrlkey 32
wait 50
ctrlkey 32
wait 3
ctrlkey 189
wait 3
ctrlkey 189
wait 3
plane Aircraft:Business Jets:Twin Jet 9:Twin Jet 9.acf
wait 50
menu 1500
wait 3
shot glass.bmp
key 13
wait 5
shot radio_menu.bmp
quit
EOF
picture Aviora panel.bmp aviora_panel
picture Aviora weather.bmp aviora_weather
picture Aviora flight.bmp aviora_flight
picture Aviora radio_menu.bmp aviora_radio_menu
picture Aviora glass.bmp aviora_glass

# Hullwright: the trainer opened (File > Open...) on the main screen, the
# wings window and the panel editor.
folder Hullwright >/dev/null
{ printf 'wait 10\nmenu 301\nwait 5\n'; choose_trainer Hullwright
  printf 'shot main.bmp\nmenu 607\nwait 5\nshot wings.bmp\nmenu 602\nwait 5\nshot panel.bmp\nquit\n'; } |
  play Hullwright
picture Hullwright main.bmp hullwright_main
picture Hullwright wings.bmp hullwright_wings
picture Hullwright panel.bmp hullwright_panel

# Landwright: the square of its first start, saved where Aviora finds it.
folder Landwright >/dev/null
play Landwright <<'EOF'
wait 15
shot map.bmp
pick 303
wait 5
quit
EOF
picture Landwright map.bmp landwright_map

# Metbook: San Bernardino to Edwards by their identifiers in the trainer,
# the briefing, and its file after the notice.
folder Metbook >/dev/null
{ printf 'wait 10\nclick 270 437\nwait 2\ntype KSBD\nwait 2\nclick 610 437\nwait 2\ntype KEDW\nwait 2\n'
  printf 'click 683 653\nwait 3\n'; choose_trainer Metbook
  printf 'click 830 550\nwait 5\nshot briefing.bmp\npick 300\nwait 3\nkey 13\nwait 3\nquit\n'; } |
  play Metbook
picture Metbook briefing.bmp metbook_briefing

# Wingwright: the airfoil of its first start and its curves.
folder Wingwright >/dev/null
play Wingwright <<'EOF'
wait 10
shot main.bmp
quit
EOF
picture Wingwright main.bmp wingwright_main
