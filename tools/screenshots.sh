#!/bin/bash
# Takes every picture in docs/images again, from the program under Xvfb (driven by keys and
# clicks as a user would) and from plexaro-cli:
#
#   bash tools/screenshots.sh [BUILD_DIR [OUT_DIR]]     (defaults: build, docs/images)
#
# Every picture is taken in a session of its own, with a home folder of its own (no settings,
# no recent designs, no recovery files of the user's), so that one that fails leaves the others
# alone; the script says which failed and exits 1 then, leaving those pictures as they were.
# A window is pictured once it has stopped changing. A picture whose pixels are the same keeps
# its file; the preview's before-and-now pictures show an earlier program and stay as they are. Needs Xvfb, xdotool, x11-utils,
# imagemagick, python3 and poppler-utils (tools/deps.sh installs them all). The harness is
# ../shared/tools/gui/gui.sh beside the repository when it is there, else tests/x11/gui.sh;
# GUI_SH names another.

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd) || exit 2
OUT=${2:-$ROOT/docs/images}
mkdir -p "$OUT" && OUT=$(cd "$OUT" && pwd) || exit 2
APP=$BUILD/plexaro
CLI=$BUILD/plexaro-cli
for f in "$APP" "$CLI"; do [ -x "$f" ] || { echo "screenshots: no $f (build first)" >&2; exit 2; }; done
for tool in Xvfb xdotool xwininfo xdpyinfo import convert python3 pdftoppm; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is not installed (tools/deps.sh)" >&2; exit 2; }
done
GUI_SH=${GUI_SH:-}
[ -n "$GUI_SH" ] || for g in "$ROOT/../shared/tools/gui/gui.sh" "$ROOT/tests/x11/gui.sh"; do
  [ -f "$g" ] && { GUI_SH=$g; break; }
done
[ -f "$GUI_SH" ] || { echo "screenshots: no gui.sh" >&2; exit 2; }
. "$GUI_SH"

WORK=$(mktemp -d /tmp/plexaro-shots.XXXXXX)
trap 'gui_stop >/dev/null 2>&1; rm -rf "$WORK"' EXIT
trap 'exit 1' INT TERM HUP
export GUI_TIMEOUT=${GUI_TIMEOUT:-30} LC_ALL=C.UTF-8 LANG=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM
FAILED=()

fail() { echo "screenshots: $*" >&2; return 1; }
cli() { "$CLI" "$@" || fail "plexaro-cli $*"; }

# A home of its own for the program: nothing of the user's and nothing of another picture.
fresh_home() {
  HOME=$(mktemp -d "$WORK/home.XXXXXX") || return 1
  export HOME
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  mkdir -p "$HOME/Documents"
}

# start [ARGS...]: the program in a fresh home (unless KEEP_HOME=1), its main window up.
start() {
  [ "${KEEP_HOME:-0}" = 1 ] || fresh_home
  gui_start "$APP" "$@" >/dev/null || fail "the program did not start"
}

# The screen once it has stopped changing: two shots a moment apart that agree, but for a
# blinking text cursor.
settled_screen() {
  local a=$WORK/settle-a.png b=$WORK/settle-b.png i n
  gui_shot "$a" || return 1
  for i in $(seq 1 60); do
    sleep 0.25
    gui_shot "$b" || return 1
    n=$(gui_diff "$a" "$b") || return 1
    if [ "$n" -le 40 ]; then cp "$b" "$1"; return 0; fi
    mv "$b" "$a"
  done
  fail "the screen kept changing"
}

# window_shot FILE [WINDOW]: the window as the screen shows it, menus and dialogs over it
# included.
window_shot() {
  local win=${2:-$GUI_WIN} x y w h
  settled_screen "$WORK/screen.png" || return 1
  read -r x y w h <<<"$(gui_geom "$win")" || return 1
  convert "$WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -strip "$1"
}

# client_shot FILE: the main window's client area alone, 640 by 480.
client_shot() {
  window_shot "$WORK/window.png" || return 1
  convert "$WORK/window.png" -crop "640x480+${OX}+${OY}" +repage -strip "$1"
}

# Client pixel (X, Y) of the main window, clicked.
click() { gui_click $(($1 + OX)) $(($2 + OY)) "${3:-1}"; }

# Where the client area lies in the main window: a design of one colour is drawn from the
# client's top-left corner, as plexaro-cli draws it for a client of the same size.
calibrate() {
  local cal=$WORK/CAL.RUG x0 y0 cx cy rest
  cli save --series "20:FF00FF,FF00FF,FF00FF" -o "$cal" || return 1
  cli render --file "$cal" --client 640x480 -o "$WORK/cal-cli.png" || return 1
  read -r cx cy rest <<<"$(gui_find_color "$WORK/cal-cli.png" FF00FF)"
  start "$cal" || return 1
  window_shot "$WORK/cal.png" || return 1
  read -r x0 y0 rest <<<"$(gui_find_color "$WORK/cal.png" FF00FF)"
  gui_stop >/dev/null
  [ -n "${x0:-}" ] && [ -n "${cx:-}" ] || fail "the calibration design does not show"
  OX=$((x0 - cx)) OY=$((y0 - cy))
}

# menu KEYS...: opens a menu by its accelerator and waits for its popup before the item's key.
menu() {
  local before; before=$(gui_windows | wc -l)
  gui_key "alt+$1"
  gui_until 5 eval '[ "$(gui_windows | wc -l)" -gt "$before" ]' || fail "no menu for alt+$1"
  shift
  [ $# -gt 0 ] && gui_key "$@"
  return 0
}

# Leaves the welcome page for the design, by its Enter button.
enter_design() { click 570 433; sleep 0.3; }

# A change to a multicolour design as a user makes it, by keys alone: Color Mixer. (The
# program's first mix is the one plexaro-cli makes first: the design file holds its second.)
mix() { menu t m && sleep 0.3; }

# The designs the pictures show.
designs() {
  cli save -o "$WORK/RUG1.RUG" &&
    cli save --shape rect --product chairpads -o "$WORK/CHAIRPAD.RUG" &&
    cli save --series "12:7F0000,BFBFBF,00007F;12" -o "$WORK/PANEL.RUG" &&
    cli save --series "12:7F0000,BFBFBF,00007F;12:7F0000,00A000/tweed/FFFFFF,00007F" -o "$WORK/TWEED.RUG" &&
    cli save --multicolor "50:7F0000;30:FFFF00;20:0000FF" --remixes 2 -o "$WORK/MULTI.RUG"
}

# The program's fabric library in the current home: four fabrics, the first with a photo.
fabric_library() {
  local dir=$XDG_DATA_HOME/Plexaro
  mkdir -p "$dir/swatches" || return 1
  convert -seed 7 -size 160x160 plasma:'#8A0A0A-#6A0000' -blur 0x1 "$dir/swatches/red.png" || return 1
  cat >"$dir/fabrics.json" <<'JSON'
{"fabrics": [
 {"name": "Red wool blanket", "color": "7F0000", "kind": "plain", "second_color": "", "ounces_per_yard": 14,
  "width_inches": 60, "on_hand_yards": 1, "note": "from the thrift shop", "swatch": "red.png"},
 {"name": "Grey flannel", "color": "BFBFBF", "kind": "plain", "second_color": "", "ounces_per_yard": 12,
  "width_inches": 54, "on_hand_yards": 3, "note": "", "swatch": ""},
 {"name": "Navy flannel", "color": "00007F", "kind": "plain", "second_color": "", "ounces_per_yard": 12,
  "width_inches": 54, "on_hand_yards": 4, "note": "", "swatch": ""},
 {"name": "Oatmeal tweed", "color": "D8CCB0", "kind": "tweed", "second_color": "3A2A1A", "ounces_per_yard": 13,
  "width_inches": 58, "on_hand_yards": 0.5, "note": "", "swatch": ""}
]}
JSON
}

# A design whose SERIES 1 is cut from the library's navy, oatmeal tweed and red, in the
# colouring view.
fabric_panel() {
  fresh_home && fabric_library || return 1
  cli save --series "12:7F0000,BFBFBF,00007F;12:00007F,D8CCB0/tweed/3A2A1A,7F0000" -o "$WORK/FABRIC.RUG" &&
    KEEP_HOME=1 start "$WORK/FABRIC.RUG" && menu t c && sleep 0.3
}

# --- the pictures, one function each --------------------------------------------------------

shot_welcome() { start && window_shot "$1"; }
shot_page_welcome() { start && client_shot "$1"; }
shot_design() { start && enter_design && window_shot "$1"; }
shot_zoom_outline() {
  start && enter_design && menu t z && gui_move $((OX + 210)) $((OY + 160)) && sleep 0.3 &&
    gui_move $((OX + 205)) $((OY + 152)) && window_shot "$1"
}
shot_magnified() { start && enter_design && menu t z && click 320 190 && sleep 0.5 && window_shot "$1"; }
shot_chairpad() { start "$WORK/CHAIRPAD.RUG" && window_shot "$1"; }
shot_panel() { start "$WORK/PANEL.RUG" && menu t c && window_shot "$1"; }
shot_panel_tweed() { start "$WORK/TWEED.RUG" && menu t c && window_shot "$1"; }
shot_coloured() { start "$WORK/TWEED.RUG" && window_shot "$1"; }
shot_multicolour_panel() { start "$WORK/MULTI.RUG" && menu t c && window_shot "$1"; }
shot_multicolour() { start "$WORK/MULTI.RUG" && window_shot "$1"; }
shot_multicolour_mixed() { start "$WORK/MULTI.RUG" && menu t m && window_shot "$1"; }
shot_order_page() { start "$WORK/RUG1.RUG" && menu f r && window_shot "$1"; }
shot_instructions1() { start && gui_key F1 && window_shot "$1"; }
shot_page_instructions_2() { start && gui_key F1 && sleep 0.3 && click 580 450 && client_shot "$1"; }
shot_instructions10() {
  start && gui_key F1 || return 1
  local i
  for i in $(seq 1 9); do sleep 0.3; click 580 450 || return 1; done
  window_shot "$1"
}
# Two items of the Help menu share P: the first press marks About Programer, the second the
# example.
shot_example_page() { start && menu h p p Return && window_shot "$1"; }
# A step to undo and one to redo: Color Mixer twice, the second taken back.
shot_edit_menu() { start "$WORK/MULTI.RUG" && mix && mix && gui_key ctrl+z && menu e && window_shot "$1"; }
shot_status_field() { start "$WORK/MULTI.RUG" && mix && window_shot "$1"; }
# A copy killed with unsaved changes leaves its recovery file; the next start asks about it.
shot_recovery_question() {
  export PLEXARO_RECOVERY_MS=200
  start "$WORK/MULTI.RUG" && mix || return 1
  gui_until 10 eval '[ -n "$(find "$HOME" -name "*.recovery" 2>/dev/null)" ]' ||
    { fail "no recovery file"; return 1; }
  sleep 0.5
  kill -KILL "$GUI_APP_PID"
  gui_stop >/dev/null
  KEEP_HOME=1 start || return 1
  gui_window_id '^Recovery$' 10 >/dev/null || { fail "no recovery question"; return 1; }
  window_shot "$1"
}
shot_high_dpi_design() {
  fresh_home
  QT_SCALE_FACTOR=2 gui_start "$APP" "$WORK/RUG1.RUG" >/dev/null || return 1
  window_shot "$1"
}
shot_design_dialog() {
  start "$WORK/RUG1.RUG" && menu t s || return 1
  local d; d=$(gui_window_id '^Determine MATERIAL' 10) || return 1
  window_shot "$1" "$d"
}
shot_plan_dialog() {
  start "$WORK/RUG1.RUG" && menu t b || return 1
  local d; d=$(gui_window_id '^Braiding Plan$' 10) || return 1
  window_shot "$1" "$d"
}
# The materials of the default design and of a three-colour multicolour design, side by side.
shot_materials() {
  local d
  start "$WORK/RUG1.RUG" && menu t t && d=$(gui_window_id '^Materials$' 10) &&
    window_shot "$WORK/materials-a.png" "$d" || return 1
  gui_stop >/dev/null
  cli save --multicolor "40:2E7D32;30:D04A17;30:ECE0C8" -o "$WORK/THREE.RUG" || return 1
  start "$WORK/THREE.RUG" && menu t t && d=$(gui_window_id '^Materials$' 10) &&
    window_shot "$WORK/materials-b.png" "$d" || return 1
  convert "$WORK/materials-a.png" -size 20x1 xc:white "$WORK/materials-b.png" -background white -gravity north \
    +append -strip "$1"
}

shot_fabrics_dialog() {
  fresh_home && fabric_library && KEEP_HOME=1 start "$WORK/RUG1.RUG" && menu t f || return 1
  local d; d=$(gui_window_id '^Fabrics$' 10) || return 1
  window_shot "$1" "$d"
}
# The colouring panel's bands of SERIES 1 lie at client x 153 to 227, 17 pixels a strand from
# y 80: strand B's middle is at y 104, strand C's at 121.
shot_fabrics_panel_menu() {
  fabric_panel && gui_move $((OX + 190)) $((OY + 121)) && sleep 0.3 && click 190 121 3 && sleep 0.5 &&
    window_shot "$1"
}
shot_fabrics_panel_hint() {
  fabric_panel && gui_move $((OX + 185)) $((OY + 100)) && sleep 0.2 && gui_move $((OX + 190)) $((OY + 104)) &&
    window_shot "$1"
}

# plexaro-cli's pictures.
shot_oval() { cli render --client 400x260 -o "$1"; }
shot_rect() { cli render --shape rect --width 60 --length 96 --client 400x260 -o "$1"; }
shot_cli_multicolour() {
  cli render --shape round --width 40 --multicolor "60:7F0000;25:E0C080/tweed/203060;15:206020" \
    --client 400x260 -o "$1"
}
# The flat view's whole rug and the preview, side by side, each 540 pixels wide in the rug's
# proportions.
side_by_side() {
  local out=$1 w h; shift
  cli render "$@" --look realistic -o "$WORK/real-default.png" || return 1
  read -r w h <<<"$(identify -format '%w %h' "$WORK/real-default.png")"
  h=$(( (540 * h + w / 2) / w ))
  cli render "$@" --size "540x$h" -o "$WORK/flat.png" &&
    cli render "$@" --look realistic --size "540x$h" -o "$WORK/real.png" &&
    convert "$WORK/flat.png" -size "20x$h" xc:white "$WORK/real.png" +append -strip "$out"
}
shot_preview_default() { side_by_side "$1"; }
shot_preview_round_tweed() {
  side_by_side "$1" --shape round --width 40 --series "8:7F0000/tweed/FFFF00,BFBFBF/plaid/00007F,00007F;8"
}
shot_preview_multicolour() { side_by_side "$1" --multicolor "40:7F0000;35:E0C080/tweed/203060;25:3060A0"; }
# The round tweed rug of the guide on the wooden floor, the multicolour one on sage green.
shot_preview_floor() {
  local tweed="4:6B3A1E/tweed/D8B04A,E6DCC0,6B3A1E/tweed/D8B04A;3:2F4A2C,E6DCC0/plaid/9A3A22,2F4A2C;3:9A3A22,6B3A1E,9A3A22/tweed/202020;4:1F2F5A,E6DCC0,1F2F5A"
  cli render --look realistic --shape round --width 36 --series "$tweed" --background floor --size 540x540 \
    -o "$WORK/floor-a.png" || return 1
  cli render --look realistic --multicolor "30:1F2F5A;30:E6DCC0;25:7A1F2B;15:D8B04A" --background 8C9A7E \
    -o "$WORK/floor-full.png" || return 1
  convert "$WORK/floor-full.png" -resize 540x "$WORK/floor-b.png" &&
    convert "$WORK/floor-a.png" -size 20x1 xc:white "$WORK/floor-b.png" -background white -gravity center \
      +append -strip "$1"
}
shot_plan_page() {
  cli plan --page letter --multicolor "50:7F0000;30:BFBFBF/tweed/000000;20:00007F" -o "$WORK/plan.pdf" &&
    pdftoppm -r 72 -f 1 -l 1 -png -singlefile "$WORK/plan.pdf" "$WORK/plan" && cp "$WORK/plan.png" "$1"
}
shot_printed_order() {
  cli render --order --page a4 --series "12:7F0000,BFBFBF,00007F;12:00007F,BFBFBF,7F0000" -o "$WORK/order.pdf" &&
    pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$WORK/order.pdf" "$WORK/order" && cp "$WORK/order.png" "$1"
}

# --- every picture ---------------------------------------------------------------------------

PICTURES=(welcome page-welcome design zoom_outline magnified chairpad panel panel_tweed coloured
  multicolour_panel multicolour multicolour_mixed order_page instructions1 page-instructions-2 instructions10
  example_page edit_menu status_field recovery_question high_dpi_design design_dialog plan_dialog materials
  fabrics_dialog fabrics_panel_menu fabrics_panel_hint
  oval rect cli_multicolour preview_default preview_round_tweed preview_multicolour preview_floor plan_page
  printed-order)
# Pictures of an earlier program beside the present one: what they show cannot be taken again.
KEPT=" preview_before_after_default preview_before_after_round_tweed preview_before_after_multicolour preview_centre "

ALL=" ${PICTURES[*]} "
# ONLY="a b": those pictures alone.
[ -n "${ONLY:-}" ] && read -r -a PICTURES <<<"$ONLY"

designs || exit 1
calibrate || { gui_stop >/dev/null 2>&1; exit 1; }
echo "screenshots: the client area starts at +$OX+$OY in the main window"
for name in "${PICTURES[@]}"; do
  fn=shot_${name//-/_}
  # A subshell per picture: its harness state and its exports end with it.
  if (trap 'gui_stop >/dev/null 2>&1' EXIT; "$fn" "$WORK/$name.png") && [ -s "$WORK/$name.png" ]; then
    # A picture that shows the same pixels as before keeps its file, and its bytes.
    if [ -f "$OUT/$name.png" ] &&
       [ "$(identify -format '%wx%h' "$OUT/$name.png")" = "$(identify -format '%wx%h' "$WORK/$name.png")" ] &&
       [ "$(gui_diff "$OUT/$name.png" "$WORK/$name.png")" = 0 ]; then
      echo "screenshots: $name.png (unchanged)"
    else
      cp "$WORK/$name.png" "$OUT/$name.png"
      echo "screenshots: $name.png"
    fi
  else
    FAILED+=("$name")
    echo "screenshots: $name.png FAILED" >&2
  fi
done
# Every picture the docs hold was taken: one without a function here is named.
for f in "$OUT"/*.png; do
  name=$(basename "$f" .png)
  [[ "$ALL$KEPT" == *" $name "* ]] || echo "screenshots: $name.png is not taken by this script" >&2
done
if [ ${#FAILED[@]} -gt 0 ]; then
  echo "screenshots: failed: ${FAILED[*]}" >&2
  exit 1
fi
