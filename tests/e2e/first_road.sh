#!/usr/bin/env bash
# The first road a player takes, played by keys alone on a virtual display:
# title -> file select -> new game -> intro -> stage 1-1, checked on
# screenshots, then what the game keeps on disk.
#
#   first_road.sh BUILD_DIR start   title to stage 1-1, then quit
#   first_road.sh BUILD_DIR goal    also plays 1-1 to its goal, through the
#                                   tally to the map, and checks the save slot
#   first_road.sh BUILD_DIR continue a slot with 1-1 cleared is continued
#                                   to the world map, then quit
#   first_road.sh BUILD_DIR settings title -> settings -> return -> exit
#
# The display is 960x540, an exact double of the 480x270 screen, so logical
# pixel (x, y) is the 2x2 block at (2x, 2y). Screenshots are polled, never
# timed: frames may be dropped under the virtual display.
set -euo pipefail

build=$(cd "$1" && pwd)
scenario=${2:-start}
work=$(mktemp -d)
home=$work/home
run=$work/run
shots=${E2E_SHOTS:-$work/shots}
mkdir -p "$home" "$run" "$shots"
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -z "${E2E_SHOTS:-}" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "screenshots and logs: $work (kept)" >&2
  trap - EXIT
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 960x540x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=":$(cat "$work/display")"

# A slot as the tally leaves it after 1-1: the header's five numbers and the
# 1,440 coin flags, then the clear flags from the last world and stage down,
# 1-1's being the 45th; every other number 0.
if [ "$scenario" = continue ]; then
  mkdir -p "$home/vornhalt/savegames"
  for i in $(seq 1850); do
    if [ "$i" -eq 1490 ]; then printf '1,'; else printf '0,'; fi
  done | sed 's/^/,/' >"$home/vornhalt/savegames/game_a.sav"
fi

# The game mounts res.big from its working directory and writes its logs there.
ln -s "$build/res.big" "$run/res.big"
(cd "$run" && exec env -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
  "$build/vornhalt" >"$work/stdout" 2>"$work/stderr") &
game_pid=$!

shot_n=0
shot() { # shot NAME: a screenshot into $shots/NN_NAME.png, path in $last
  shot_n=$((shot_n + 1))
  last=$(printf '%s/%02d_%s.png' "$shots" "$shot_n" "$1")
  import -window root "$last" 2>/dev/null || fail "screenshot $1"
}
# The colour of logical pixel (x, y) of the last shot as "r g b".
px() {
  convert "$last" -format "%[fx:int(255*p{$(($1 * 2)),$(($2 * 2))}.r+.5)] %[fx:int(255*p{$(($1 * 2)),$(($2 * 2))}.g+.5)] %[fx:int(255*p{$(($1 * 2)),$(($2 * 2))}.b+.5)]" info:
}
# near "r g b" "r g b" tolerance
near() {
  local a=($1) b=($2)
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le "$3" ] || return 1
  done
}
# The brightest channel value in logical rows y0..y1 of the last shot.
rows_max() {
  convert "$last" -crop "960x$((($2 - $1 + 1) * 2))+0+$(($1 * 2))" +repage -format "%[fx:int(255*maxima)]" info:
}
# wait_for NAME SECONDS PREDICATE...: polls shots until the predicate holds.
wait_for() {
  local name=$1 limit=$2
  shift 2
  local end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $name"
    shot "$name"
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "no $name within ${limit}s (last shot $last)"
}
tap() { xdotool key "$1"; }
# press_until NAME PREDICATE: taps x, and again every 2 s while the screen has
# not changed (a screen in its fade-in takes no input).
press_until() {
  local name=$1
  shift
  for _ in 1 2 3 4 5; do
    tap x
    local end=$((SECONDS + 2))
    while [ $SECONDS -lt $end ]; do
      shot "$name"
      if "$@"; then return 0; fi
      sleep 0.1
    done
  done
  fail "no $name after five presses (last shot $last)"
}
hold() { xdotool keydown "$1"; sleep "${2:-0.15}"; xdotool keyup "$1"; }

BOX="65 75 88" # the menu box over the title picture
is_title() { near "$(px 300 205)" "$BOX" 12 && ! near "$(px 300 217)" "$BOX" 12; }
is_file_select() { near "$(px 300 217)" "$BOX" 12 && near "$(px 300 205)" "$BOX" 12; }
is_slot_menu() { ! near "$(px 300 205)" "$BOX" 12 && ! near "$(px 300 217)" "$BOX" 12; }
is_black() { [ "$(rows_max 0 269)" -eq 0 ]; }
is_intro_one() { [ "$(rows_max 30 60)" -gt 0 ] && [ "$(rows_max 100 269)" -eq 0 ]; }
is_intro_two() { [ "$(rows_max 30 60)" -gt 0 ] && [ "$(rows_max 100 130)" -gt 0 ]; }
# Stage 1-1 after its fade-in: the night sky, darkened by the lights pass to
# about (0, 0, 26), over the lit band of ground tiles at rows 15 and 16.
is_sky() {
  local c=($(px 40 40))
  [ "${c[0]}" -le 12 ] && [ "${c[1]}" -le 12 ] && [ "${c[2]}" -ge 16 ] && [ "${c[2]}" -le 60 ]
}
is_stage() { is_sky && [ "$(rows_max 244 268)" -gt 60 ]; }
TALLY_GREEN="59 101 61"
is_tally() { near "$(px 200 100)" "$TALLY_GREEN" 3; }
not_tally() { ! is_tally; }
# The map's blue backdrop shows above its frame at the top of the screen.
is_map() {
  local c=($(px 200 2))
  [ "${c[0]}" -le 20 ] && [ "${c[1]}" -le 20 ] && [ "${c[2]}" -ge 100 ] && [ "${c[2]}" -le 170 ]
}

# 0: the title, its menu box ending at y 212.
for _ in $(seq 100); do
  xdotool search --name vornhalt >/dev/null 2>&1 && break
  sleep 0.1
done
window=$(xdotool search --name vornhalt | head -1) || fail "no game window"
xdotool windowfocus --sync "$window"
wait_for title 15 is_title

if [ "$scenario" = settings ]; then
  # Down to "Settings", in; down three rows to "Return", out; down to "Exit".
  not_title() { ! is_title; }
  hold Down 0.06
  press_until settings not_title
  sleep 1.5
  shot settings
  for _ in 1 2 3; do hold Down 0.06; sleep 0.3; done
  press_until title_again is_title
  # The cursor stays on "Settings".
  sleep 1
  hold Down 0.06
  sleep 0.3
  for _ in 1 2 3 4 5; do
    tap x
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  kill -0 "$game_pid" 2>/dev/null && fail "Exit did not end the program"
else
# 1: file select: the box grows to y 222.
press_until file_select is_file_select

# 2: the empty slot's menu: the box is gone.
sleep 0.3
press_until slot_menu is_slot_menu

if [ "$scenario" = continue ]; then
  # Continue is the first item of a saved slot's menu; the map fades in on
  # its blue backdrop and slides world 1's banner up.
  sleep 0.5
  hold x
  wait_for world_map 15 is_map
  sleep 2
  shot world_map
  is_map || fail "the map did not stay (last shot $last)"
else
# 3: new game, held; the start fade-out, then 4: the intro.
sleep 0.5
hold x
wait_for intro_black 10 is_black
wait_for intro_first_picture 10 is_intro_one
wait_for intro_second_picture 10 is_intro_two

# 5: stage 1-1.
wait_for stage_1_1 15 is_stage

if [ "$scenario" = goal ]; then
  # The stepped wall at x 2048 is 128 px high, beyond any jump: it is climbed
  # by wall kicks, holding right and jump against it. The jump is let go now
  # and then so that the next take-off on flat ground is a fresh press; a
  # death on the way restarts the stage and the same pattern goes on.
  xdotool keydown Right
  end=$((SECONDS + 120))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the way to the goal"
    # A new state starts with every key up, so after a restart (or the door
    # into the secret room, whose stand-in clears as 1-1 too) right is pressed
    # afresh (a key the server holds already sends nothing on a second press).
    xdotool keyup Right
    xdotool keydown Right
    xdotool keydown x
    sleep 1.2
    shot to_goal
    is_tally && break
    xdotool keyup x
    sleep 0.15
  done
  xdotool keyup x
  xdotool keyup Right
  is_tally || wait_for tally 20 is_tally
  # Ten seconds after its values the tally saves the slot and hands over to
  # the world map.
  saved="$home/vornhalt/savegames/game_a.sav"
  end=$((SECONDS + 40))
  while [ ! -f "$saved" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
  [ -f "$saved" ] || fail "the tally wrote no save slot"
  # After the header's five numbers and the 1,440 coin flags come the clear
  # flags, each table from its last world and stage down: 1-1's is the 45th.
  # The text starts with a comma, so field 1 is empty.
  clear=$(tr ',' '\n' <"$saved" | sed -n 1491p)
  [ "$clear" = 1 ] || [ "$clear" = 2 ] || fail "stage 1-1 is not cleared in the slot ($clear)"
  wait_for world_map 20 not_tally
  sleep 2
  shot world_map
fi

fi
fi

# 6: hold Escape: the program ends with status 0.
hold Escape 0.3
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the quit action did not end the program"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"

# What the game keeps.
grep -q "Could not load -- " "$work/stderr" && fail "an asset failed to load: $(cat "$work/stderr")"
config=$home/vornhalt/config
[ "$(stat -c %s "$config/controls.dat")" -eq 69 ] || fail "controls.dat is not 69 bytes"
[ "$(cat "$config/game.dat")" = 0 ] || fail "game.dat holds '$(cat "$config/game.dat")'"
if [ "$scenario" = start ]; then
  [ -z "$(ls -A "$home/vornhalt/savegames")" ] || fail "a new game wrote a slot before any tally"
fi
if [ "$scenario" = continue ]; then
  clear=$(tr ',' '\n' <"$home/vornhalt/savegames/game_a.sav" | sed -n 1491p)
  [ "$clear" = 1 ] || [ "$clear" = 2 ] || fail "continuing lost 1-1's clear ($clear)"
fi
leftovers=$(find "$config" "$home/vornhalt/savegames" -type f ! -name controls.dat ! -name game.dat ! -name 'game_?.sav')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"
for d in world_1 world_2 world_3 world_4 world_5 world_6 world_7 world_8 misc; do
  [ -d "$home/vornhalt/photographs/$d" ] || fail "no photographs/$d"
done
[ ! -e "$run/error.log" ] || fail "error.log: $(cat "$run/error.log")"
[ ! -e "$run/render_context.log" ] || fail "render_context.log written"
echo "first road ($scenario): ok, $shot_n screenshots"
