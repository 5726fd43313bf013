#!/bin/bash
# The real program under Xvfb, driven by keys as a user would: a changed design is written to
# the recovery folder, survives SIGTERM's unanswered question and a SIGKILL, and comes back on
# Yes exactly (the same picture on the screen, the same bytes when saved); on No the file is set
# aside into old/; a SIGTERM while the question is open leaves it for the next start. A clean
# program ends on SIGTERM leaving nothing behind.
# Usage: recovery.sh PLEXARO PLEXARO_CLI [SHOTS_DIR]   (exit 77: no X server or tools to run it)
PROGRAM=$1 CLI=$2 SHOTS=${3:-}
for tool in Xvfb xdotool xwininfo xdpyinfo import convert python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
. "$(dirname "$0")/gui.sh"
WORK=$(mktemp -d /tmp/plexaro-x11.XXXXXX)
trap 'gui_stop; rm -rf "$WORK"' EXIT; trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*" >&2; [ -n "$SHOTS" ] && gui_shot "$SHOTS/fail.png"; [ -f "$GUI_ERR" ] && tail -5 "$GUI_ERR" >&2; exit 1; }

# A home of its own: the user's settings and data are never touched.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/config XDG_DATA_HOME=$WORK/home/data
export PLEXARO_RECOVERY_MS=200 GUI_TIMEOUT=30
RECOVERY=$XDG_DATA_HOME/Plexaro/recovery
mkdir -p "$HOME"
"$CLI" save -o "$WORK/RUG1.RUG" || fail "plexaro-cli save"
cp "$WORK/RUG1.RUG" "$WORK/original.RUG"

recovery_files() { ls "$RECOVERY"/*.recovery 2>/dev/null; }
one_recovery_file() { [ "$(recovery_files | wc -l)" = 1 ]; }
# The design part of a recovery file: its last DESIGN_LENGTH bytes (the header's third number).
design_of() { tail -c "$(sed -n 2p "$1" | cut -d' ' -f3)" "$1"; }
killed() { ! kill -0 "$GUI_APP_PID" 2>/dev/null || grep -q '^State:.Z' "/proc/$GUI_APP_PID/status" 2>/dev/null; }
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" | grep -q IsViewable; }
# Changes the design as a user would: Product, Shape and Size, a click on a button of the
# dialog (Round unless told: change_design X Y), OK.
change_design() {
  gui_key alt+t s
  local d; d=$(gui_window_id '^Determine MATERIAL' 10) || fail "no design dialog"
  gui_click "${1:-68}" "${2:-93}" 1 "$d"
  gui_key Return
  gui_window_gone "$d" 10 || fail "the design dialog stays"
}
shot() { gui_until 5 gui_shot "$1" "$GUI_WIN" || fail "no screenshot $1"; }

# 1. The design given on the command line, changed; the recovery file appears and holds it.
gui_start "$PROGRAM" "$WORK/RUG1.RUG" || fail "no window"
sleep 0.3
shot "$WORK/start.png"
change_design
gui_until 10 one_recovery_file || fail "no recovery file in $RECOVERY"
KEPT=$(recovery_files)
sleep 0.5   # another interval: the file holds the design as it now is, and stays one file
one_recovery_file || fail "more than one recovery file"
design_of "$KEPT" >"$WORK/kept.RUG"
cmp -s "$WORK/kept.RUG" "$WORK/original.RUG" && fail "the recovery file holds the unchanged design"
shot "$WORK/before.png"
[ "$(gui_diff "$WORK/start.png" "$WORK/before.png")" != 0 ] || fail "the change does not show"
[ -n "$SHOTS" ] && cp "$WORK/before.png" "$SHOTS/status_field.png"

# 2. A logout's SIGTERM asks the close question; nobody answers, the session kills the program.
kill -TERM "$GUI_APP_PID"
gui_window_id '^Design has changed' 10 >/dev/null || fail "SIGTERM did not ask to save"
kill -KILL "$GUI_APP_PID"
gui_until 10 killed || fail "the program outlived SIGKILL"
[ "$(recovery_files)" = "$KEPT" ] || fail "the recovery file did not stay"
gui_stop

# 3. The next start asks; Yes gives the same design back, changed, under its old name.
gui_start "$PROGRAM" || fail "no window at the second start"
Q=$(gui_window_id '^Recovery$' 10) || fail "no recovery question"
if [ -n "$SHOTS" ]; then   # the main window with the question over it
  gui_shot "$WORK/screen.png"; read -r X Y W H <<<"$(gui_geom "$GUI_WIN")"
  convert "$WORK/screen.png" -crop "${W}x${H}+${X}+${Y}" +repage "$SHOTS/recovery_question.png"
fi
# The question may come before gui_start hands the keyboard to the main window.
gui_focus "$Q"
gui_key y
gui_window_gone "$Q" 10 || fail "the question stays"
# Polled: the window may not have been painted yet. The status bar is left out: the killed
# window's told the finished size after the change, which a restored window has not been told.
above_status() { convert "$1" -gravity South -chop 0x40 +repage "$2"; }
same_window() {
  shot "$WORK/after.png"
  above_status "$WORK/before.png" "$WORK/before_top.png" && above_status "$WORK/after.png" "$WORK/after_top.png" &&
    DIFF=$(gui_diff "$WORK/before_top.png" "$WORK/after_top.png") && [ "$DIFF" = 0 ]
}
gui_until 10 same_window || fail "the restored window differs from the one killed in $DIFF pixels"
[ -e "$KEPT" ] && fail "the restored file is still offered"
one_recovery_file || fail "the restored design is not kept by the new copy"
# Save: the old name, the overwrite question, and exactly the bytes that were kept.
gui_key ctrl+s
S=$(gui_window_id '^Design has changed' 10) || fail "no overwrite question"
gui_key y
gui_window_gone "$S" 10 || fail "the overwrite question stays"
gui_until 10 cmp -s "$WORK/RUG1.RUG" "$WORK/kept.RUG" || fail "the saved design is not the one kept"
gui_until 10 eval '[ -z "$(recovery_files)" ]' || fail "a save left the recovery file"

# 4. A clean program ends on SIGTERM and leaves neither file nor lock.
kill -TERM "$GUI_APP_PID"
gui_until 10 killed || fail "SIGTERM did not end a program without changes"
wait "$GUI_APP_PID"; STATUS=$?
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
[ -z "$(ls "$RECOVERY")" ] || fail "left behind: $(ls "$RECOVERY")"
gui_stop

# 5. No sets the file aside into old/, stamped, and the program starts as usual.
gui_start "$PROGRAM" "$WORK/RUG1.RUG" || fail "no window at the third start"
# The design saved is round already: Cotton changes it.
change_design 193 75
gui_until 10 one_recovery_file || fail "no recovery file at the third start"
sleep 0.5
KEPT=$(recovery_files); cp "$KEPT" "$WORK/kept.recovery"
kill -KILL "$GUI_APP_PID"; gui_until 10 killed || fail "the program outlived SIGKILL"
gui_stop
gui_start "$PROGRAM" || fail "no window at the fourth start"
Q=$(gui_window_id '^Recovery$' 10) || fail "no recovery question at the fourth start"
gui_focus "$Q"
gui_key n
gui_window_gone "$Q" 10 || fail "the question stays"
OLD=$(ls "$RECOVERY"/old/*-"$(basename "$KEPT")" 2>/dev/null)
[ -n "$OLD" ] || fail "nothing in old/: $(ls -R "$RECOVERY")"
[[ $(basename "$OLD") =~ ^[0-9]{8}-[0-9]{6}- ]] || fail "no time stamp on $(basename "$OLD")"
cmp -s "$OLD" "$WORK/kept.recovery" || fail "the file set aside is not the one left"
[ -z "$(recovery_files)" ] || fail "the file set aside is offered again"

# 6. A logout's SIGTERM while the question is open is no answer: the program ends, and the file
# stays where it was, to be asked about at the next start.
change_design 193 75
gui_until 10 one_recovery_file || fail "no recovery file at the fourth start"
sleep 0.5
KEPT=$(recovery_files); cp "$KEPT" "$WORK/kept.recovery"
kill -KILL "$GUI_APP_PID"; gui_until 10 killed || fail "the program outlived SIGKILL"
gui_stop
gui_start "$PROGRAM" || fail "no window at the fifth start"
gui_window_id '^Recovery$' 10 >/dev/null || fail "no recovery question at the fifth start"
kill -TERM "$GUI_APP_PID"
gui_until 10 killed || fail "SIGTERM did not end the program while the question was open"
cmp -s "$KEPT" "$WORK/kept.recovery" || fail "the file left was moved: $(ls -R "$RECOVERY")"
gui_stop
gui_start "$PROGRAM" || fail "no window at the sixth start"
gui_window_id '^Recovery$' 10 >/dev/null || fail "the file left is not offered at the next start"
echo "recovery under Xvfb: passed"
