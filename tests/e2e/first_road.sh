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
#   first_road.sh BUILD_DIR stage_1_2 the same slot continued, the player
#                                   walks to node 1-2 and enters the stage
#   first_road.sh BUILD_DIR world2  a slot with world 2 open and the player
#                                   on node 2-1 is continued to the map;
#                                   jump enters 2-1, whose sky and sea are
#                                   checked, then quit
#   first_road.sh BUILD_DIR world3  a slot with worlds 2 and 3 open and the
#                                   player on node 3-1 is continued to the
#                                   map; jump enters 3-1, where a light shaft
#                                   is checked against the darkness, then quit
#   first_road.sh BUILD_DIR world4  a slot with worlds 2 to 4 open and the
#                                   player on node 4-1 is continued to the
#                                   map; jump enters 4-1, whose pink sky is
#                                   checked, then quit
#   first_road.sh BUILD_DIR world5  a slot with worlds 2 to 5 open and the
#                                   player on node 5-1 is continued to the
#                                   map; jump enters 5-1, whose sunset sky is
#                                   checked line by line, then quit
#   first_road.sh BUILD_DIR world6  a slot with worlds 2 to 6 open and the
#                                   player on node 6-1 is continued to the
#                                   map; jump enters 6-1, whose pale sky is
#                                   checked above the tree line, then quit
#   first_road.sh BUILD_DIR settings title -> settings -> return -> exit
#   first_road.sh BUILD_DIR death   dies in 1-1 and sees it restart with the
#                                   death intro, then plays on and quits
#   first_road.sh BUILD_DIR damaged_controls  starts with a "controls.dat" of
#                                   1,000 random bytes, quits from the title
#                                   by Escape and finds the file healed
#   first_road.sh BUILD_DIR photo   takes a photograph in 1-1 and checks its file
#   first_road.sh BUILD_DIR controls binds move left to A on the controls
#                                   screen, quits, starts again and walks
#                                   left with A in 1-1
#   first_road.sh BUILD_DIR castle  a slot standing on castle 1-5, bought, is
#                                   continued, the player enters it, sees it
#                                   rise out of black and the lava's glow
#                                   along the bottom, then quits
#   first_road.sh BUILD_DIR castle7 a slot standing on world 7 with its castle
#                                   bought is continued, the player enters
#                                   castle 7-5 and sees its night sky once
#                                   the castle has risen out of black
#   first_road.sh BUILD_DIR world9  a slot with worlds 2 to 9 open, castle
#                                   8-5 cleared and the player on node 9-1 is
#                                   continued; jump enters 9-1, whose glyph
#                                   field shows grey between its islands
#   first_road.sh BUILD_DIR castle8 a slot standing on world 8 with its castle
#                                   bought is continued, the player enters
#                                   castle 8-5's first room and sees its wall
#                                   through the darkness and the lava's glow
#   first_road.sh BUILD_DIR world7  a slot with worlds 2 to 7 open and the
#                                   player on node 7-1 is continued to the
#                                   map; jump enters 7-1, whose sky shows on
#                                   the screen's last row between the pillars
#   first_road.sh BUILD_DIR world8  a slot with worlds 2 to 8 open and the
#                                   player on node 8-1 is continued to the
#                                   map; jump enters 8-1, whose lights leave
#                                   a red glow strip along the bottom rows
#
# With E2E_CPU_SECONDS=N the start scenario also prints the game's CPU use
# over N seconds on the idle title and standing in stage 1-1, and its peak
# memory: the README's performance figures.
#
# The display is 960x540, an exact double of the 480x270 screen, so logical
# pixel (x, y) is the 2x2 block at (2x, 2y). Screenshots are polled, never
# timed: frames may be dropped under the virtual display.
#
# Keys are held for a tenth of a second and every press is checked on the
# screen and repeated while nothing happened. A busy machine loses presses:
# the menus that read a held key see nothing when key down and key up fall
# between two frames, and the ones that wait for the release see it only if
# the seventh event after it is a timer tick that makes a frame, which it
# is not when frames are dropped. A panel that is still sliding in takes no
# input at all, so cursors are moved only once their menu stands still.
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

Xvfb -displayfd 3 -screen 0 960x540x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=":$(cat "$work/display")"

if [ "$scenario" = damaged_controls ]; then
  mkdir -p "$home/vornhalt/config"
  # Every byte of it a usable key code, so only its length gives it away; a
  # fixed seed, so every run starts from the same damage.
  perl -e 'srand(47); binmode STDOUT; print map { chr(int(rand(256))) } 1 .. 1000' \
    >"$home/vornhalt/config/controls.dat"
fi

# A slot as the tally leaves it after 1-1: the header's five numbers and the
# 1,440 coin flags, then the clear flags from the last world and stage down,
# 1-1's being the 45th; every other number 0.
if [ "$scenario" = continue ] || [ "$scenario" = stage_1_2 ]; then
  mkdir -p "$home/vornhalt/savegames"
  for i in $(seq 1850); do
    if [ "$i" -eq 1490 ]; then printf '1,'; else printf '0,'; fi
  done | sed 's/^/,/' >"$home/vornhalt/savegames/game_a.sav"
fi
# A slot on node N-1 with worlds 2 to N open: the current world N (index
# N-1, the 2nd number), stage 0; the open flags 7 to N+5 are stored last
# first, from the 1,843rd number down to the (1,845-N)th. With "castle" the
# player stands on castle N-5 instead (stage index 4, the 3rd number), which
# is bought (flag N+23, the (1,827-N)th number); a number instead names one
# more number set to 1.
world_slot() {
  mkdir -p "$home/vornhalt/savegames"
  for i in $(seq 1850); do
    if [ "$i" -eq 2 ]; then printf '%d,' $(($1 - 1))
    elif [ "$i" -eq 3 ] && [ "${2:-}" = castle ]; then printf '4,'
    elif [ "$i" -ge $((1845 - $1)) ] && [ "$i" -le 1843 ]; then printf '1,'
    elif [ "$i" -eq $((1827 - $1)) ] && [ "${2:-}" = castle ]; then printf '1,'
    elif [ "${2:-castle}" != castle ] && [ "$i" -eq "$2" ]; then printf '1,'
    else printf '0,'; fi
  done | sed 's/^/,/' >"$home/vornhalt/savegames/game_a.sav"
}
# World 9's slot has castle 8-5 cleared: the clear flags run from 9-5 (the
# 1,446th number) down, so 8-5's is the 1,451st.
case "$scenario" in
  world9) world_slot 9 1451 ;;
  world[2-8]) world_slot "${scenario#world}" ;;
  castle) world_slot 1 castle ;;
  castle[78]) world_slot "${scenario#castle}" castle ;;
esac

# The game mounts res.big from its working directory and writes its logs there.
ln -s "$build/res.big" "$run/res.big"
launch() { # starts the game; a second start adds to the same output files
  (cd "$run" && exec env -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
    "$build/vornhalt" >>"$work/stdout" 2>>"$work/stderr") &
  game_pid=$!
}
launch

shot_n=0
shot() { # shot NAME: a screenshot into $shots/NN_NAME.png, path in $last
  shot_n=$((shot_n + 1))
  last=$(printf '%s/%02d_%s.png' "$shots" "$shot_n" "$1")
  import -window root "$last" 2>/dev/null || fail "screenshot $1"
}
# burst NAME SECONDS: raw window dumps, some ten a second, for a sight that
# lasts under a second; each encoded picture costs too long on a busy
# machine. Read them afterwards in the order taken: $burst lists them.
burst() {
  local end=$((SECONDS + $2)) f
  burst=()
  while [ $SECONDS -lt $end ]; do
    shot_n=$((shot_n + 1))
    f=$(printf '%s/%02d_%s.xwd' "$shots" "$shot_n" "$1")
    xwd -root -silent -out "$f" 2>/dev/null || fail "window dump $1"
    burst+=("$f")
    sleep 0.05
  done
}
# keep_burst PICKED: the picked dump stays as a picture, the rest go.
keep_burst() {
  local f
  [ -n "$1" ] && convert "$1" "${1%.xwd}.png" && last=${1%.xwd}.png
  for f in "${burst[@]}"; do rm -f "$f"; done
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
# poll NAME SECONDS PREDICATE...: polls shots until the predicate holds;
# status 1 when time runs out.
poll() {
  local name=$1 limit=$2
  shift 2
  local end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $name"
    shot "$name"
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# wait_for NAME SECONDS PREDICATE...: the same, failing when time runs out.
wait_for() {
  poll "$@" || fail "no $1 within ${2}s (last shot $last)"
}
# One xdotool for the whole hold: on a busy machine starting a second one can
# take long enough for the menus to repeat the key, or to act on it twice.
hold() { xdotool keydown "$1" sleep "${2:-0.15}" keyup "$1"; }
press() { hold "$1" 0.1; }
PRESSES=12
# press_until NAME PREDICATE: presses x, and again while the predicate fails
# for 5 s and two shots after the press (on a busy machine one shot can take
# seconds); the predicate should hold as soon as the press took effect, so
# that a slow screen is not pressed twice: a second x on the map enters the
# stage under the player.
press_until() {
  local name=$1
  shift
  held_until "$name" x 0.1 "$@"
}
# held_until NAME KEY SECONDS PREDICATE: the same with KEY held that long; a
# screen that reads the keys held at a frame can miss a short press.
held_until() {
  local name=$1 key=$2 seconds=$3
  shift 3
  for _ in $(seq $PRESSES); do
    hold "$key" "$seconds"
    local end=$((SECONDS + 5)) taken=0
    while [ $SECONDS -lt $end ] || [ $taken -lt 2 ]; do
      shot "$name"
      taken=$((taken + 1))
      if "$@"; then return 0; fi
      sleep 0.1
    done
  done
  fail "no $name after $PRESSES presses of $key (last shot $last)"
}
# settle NAME ROW_FUNCTION: shots until ROW_FUNCTION reads the same row for a
# whole second (ten at most), into $row (empty when no cursor shows). A key
# the game took late can still move a cursor after the shot that first
# showed it where it should be.
settle() {
  local name=$1 row_of=$2 seen="none" since end=$((SECONDS + 10))
  since=$(date +%s%N)
  while [ $SECONDS -lt $end ]; do
    shot "$name"
    row=$($row_of)
    if [ "$row" != "$seen" ]; then
      seen=$row
      since=$(date +%s%N)
    elif [ $(($(date +%s%N) - since)) -ge 1000000000 ]; then
      return 0
    fi
    sleep 0.1
  done
}
# cursor_to NAME ROW_FUNCTION ROW: presses Down or Up until the menu's cursor,
# as ROW_FUNCTION reads it off the shots, stays on ROW. A press that the
# game saw late or twice is put right by the next.
cursor_to() {
  local name=$1 row_of=$2 want=$3
  for _ in $(seq $((PRESSES * 2))); do
    settle "$name" "$row_of"
    if [ "$row" = "$want" ]; then return 0; fi
    if [ -n "$row" ]; then
      if [ "$row" -lt "$want" ]; then press Down; else press Up; fi
    fi
  done
  fail "the cursor never stayed on row $want for $name (last shot $last)"
}
# cpu_use NAME: with E2E_CPU_SECONDS set, the game's share of one core over
# that many seconds (user and system time) and its peak resident memory.
cpu_use() {
  [ -n "${E2E_CPU_SECONDS:-}" ] || return 0
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
  sleep "$E2E_CPU_SECONDS"
  after=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
  echo "cpu $1: $(((after - before) * 100 / hz / E2E_CPU_SECONDS)) % of one core" \
    "(nproc $(nproc), LP_NUM_THREADS ${LP_NUM_THREADS:-unset});" \
    "peak memory $(awk '/VmHWM/ {print $2, $3}' "/proc/$game_pid/status")"
}
# road_right NAME SECONDS PREDICATE...: holds right and jumps, taking a shot
# every 1.35 s until the predicate holds (status 1 when time runs out); every
# key is up again afterwards. The stepped wall at x 2048 is 128 px high,
# beyond any jump: it is climbed by wall kicks, holding right and jump
# against it. The jump is let go now and then so that the next take-off on
# flat ground is a fresh press; a death on the way restarts the stage and the
# same pattern goes on.
road_right() {
  local name=$1 end=$((SECONDS + $2))
  shift 2
  while [ $SECONDS -lt $end ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the road ($name)"
    # A new state starts with every key up, so after a restart right is
    # pressed afresh (a key the server holds already sends nothing on a
    # second press).
    xdotool keyup Right
    xdotool keydown Right
    xdotool keydown x
    sleep 1.2
    shot "$name"
    if "$@"; then
      xdotool keyup x
      xdotool keyup Right
      return 0
    fi
    xdotool keyup x
    sleep 0.15
  done
  xdotool keyup x
  xdotool keyup Right
  return 1
}
# count_of "r g b" X Y W H [FUZZ]: the logical pixels of the last shot's
# rectangle (X, Y, W, H) within FUZZ (4% by default) of the colour.
count_of() {
  local c=($1)
  convert "$last" -crop "$(($4 * 2))x$(($5 * 2))+$(($2 * 2))+$(($3 * 2))" +repage -fuzz "${6:-4%}" \
    -fill black +opaque "rgb(${c[0]},${c[1]},${c[2]})" -fill white -opaque "rgb(${c[0]},${c[1]},${c[2]})" \
    -format "%[fx:int(mean*w*h/4+.5)]" info:
}

BOX="79 93 98" # the menu box over the title picture's sky
# The box shows on row Y: the title's hopping figure can hide one of the two
# places, never both.
boxed() { near "$(px 250 "$1")" "$BOX" 12 || near "$(px 340 "$1")" "$BOX" 12; }
is_title() { boxed 205 && ! boxed 217; }
not_title() { ! is_title; }
# The row of the selector in the title menu and the file select, empty when
# none shows: the yellow triangle's middle at (133, 177) on row 0, 10 px a row.
title_row() {
  local r
  for r in 0 1 2 3; do
    if near "$(px 133 $((177 + 10 * r)))" "255 220 40" 12; then echo $r; return; fi
  done
}
# The selected row of a sliding panel menu once it stands at its place,
# empty while it slides or is gone: the selected item is drawn whole from
# x 128, 32 px a row, the others shrunk and dim; the probe is on the left
# edge of its frame, halfway down, where no volume bar shows over it.
panel_row() {
  local r
  for r in 0 1 2 3; do
    if near "$(px 129 $(($1 + 16 + 32 * r)))" "150 190 255" 12; then echo $r; return; fi
  done
}
# Settings and a slot's menu, their first item's picture from y 91.
menu_row() { panel_row 91; }
menu_up() { [ -n "$(menu_row)" ]; }
menu_gone() { [ -z "$(menu_row)" ]; }
is_file_select() { boxed 205 && boxed 217; }
is_slot_menu() { ! boxed 205 && ! boxed 217; }
is_intro_one() { [ "$(rows_max 30 60)" -gt 0 ] && [ "$(rows_max 100 269)" -eq 0 ]; }
is_intro_two() { [ "$(rows_max 30 60)" -gt 0 ] && [ "$(rows_max 100 130)" -gt 0 ]; }
# Stage 1-1 after its fade-in: the night sky, darkened by the lights pass to
# about (0, 0, 26), over the lit band of ground tiles at rows 15 and 16.
is_sky() {
  local c=($(px 40 40))
  [ "${c[0]}" -le 12 ] && [ "${c[1]}" -le 12 ] && [ "${c[2]}" -ge 16 ] && [ "${c[2]}" -le 60 ]
}
is_stage() { is_sky && [ "$(rows_max 244 268)" -gt 60 ]; }
not_map() { ! is_map; }
# Stage 2-1 shown: its sky blue over rows 0 to 15, and the sea's colour along
# most of the bottom row.
is_seaside() {
  near "$(px 40 2)" "120 140 255" 3 && near "$(px 400 14)" "120 140 255" 3 || return 1
  local sea=0
  for x in 10 60 110 160 210 260 310 360 410 460; do
    near "$(px $x 269)" "32 178 170" 3 && sea=$((sea + 1))
  done
  [ $sea -ge 7 ]
}
# Stage 3-1 at its start: under the middle of light shaft 2, near the bottom
# of the screen, the darkness is lifted; left of every shaft it is not.
channel_sum() { local c=($1); echo $((c[0] + c[1] + c[2])); }
is_lit_jungle() {
  local lit dark
  lit=$(channel_sum "$(px 257 238)")
  dark=$(channel_sum "$(px 20 238)")
  [ "$lit" -ge $((dark + 40)) ]
}
# Stage 4-1 shown at its start: the pink sky (1, 0.5, 0.5) over the top
# left, where nothing else draws (the pyramid pictures start at y 100).
is_desert_sky() {
  for p in "2 2" "50 45" "98 88" "10 80" "90 5"; do
    near "$(px $p)" "255 128 128" 3 || return 1
  done
}
TALLY_GREEN="59 101 61"
is_tally() { near "$(px 200 100)" "$TALLY_GREEN" 3; }
not_tally() { ! is_tally; }
# Stage 1-1 further on, its figures and the blocks at its start, in their
# placeholder colours after the lights pass. The guard at x 2624 is the only
# yellow figure, seen only past the stepped wall; the pipe shows only while
# the wall in front of the door fades; the blocks in column 8 and 9 of rows 0
# to 2 are the only tiles of that green, and the player's body is the only
# blue of its kind near the door.
GUARD_YELLOW="191 171 95"
PIPE_GREEN="0 119 34"
BLOCK_GREEN="0 124 87"
PLAYER_BLUE="0 50 200"
is_guard() { [ "$(count_of "$GUARD_YELLOW" 0 220 480 20)" -gt 20 ]; }
# The pipe in the left part of the view, where a player that stands against
# it keeps it; at the right edge it shows already from the top of the wall.
is_against_pipe() { [ "$(count_of "$PIPE_GREEN" 0 226 300 14)" -gt 30 ]; }
is_player_gone() { [ "$(count_of "$PLAYER_BLUE" 0 0 480 270 6%)" -eq 0 ] && [ "$(rows_max 244 268)" -gt 60 ]; }
# The start's blocks in the column x 136 to 147: below their place (y 52 and
# lower) only while the restarted stage rises; at their place once it stands.
is_rising() { [ "$(count_of "$BLOCK_GREEN" 136 52 12 216)" -gt 20 ]; }
is_at_start() {
  [ "$(count_of "$BLOCK_GREEN" 136 0 12 40)" -gt 200 ] && [ "$(count_of "$BLOCK_GREEN" 136 52 12 216)" -eq 0 ] &&
    [ "$(count_of "$PLAYER_BLUE" 0 0 480 270 6%)" -gt 60 ]
}
has_moved_on() {
  [ "$(count_of "$BLOCK_GREEN" 136 0 12 40)" -eq 0 ] && [ "$(count_of "$PLAYER_BLUE" 0 0 480 270 6%)" -gt 60 ] &&
    [ "$(rows_max 244 268)" -gt 60 ]
}
# Stage 1-2's sky above its clouds; its stand-in clears to (92, 148, 252).
is_stage_1_2() { near "$(px 240 2)" "200 240 255" 6; }
# The logical x of the map player's figure, bluer than in the stages, in
# the last shot.
MAP_PLAYER_BLUE="34 99 229"
map_player_x() {
  convert "$last" -fuzz 3% -fill black +opaque "rgb(${MAP_PLAYER_BLUE// /,})" \
    -fill white -opaque "rgb(${MAP_PLAYER_BLUE// /,})" -trim -format "%[fx:int(page.x/2)]" info:
}
# Castle 1-5 under its veil: the upper screen near black, the player's blue
# at full strength at the start. Its bottom band a little later: red, with
# little green or blue (averaged over rows 250 to 269).
# The player's blue there is lighter than in 1-1, whose lights pass darkens it.
CASTLE_PLAYER_BLUE="33 98 228"
is_castle_dark() {
  [ "$(convert "$last" -crop 960x240+0+0 +repage -format "%[fx:int(255*mean+.5)]" info:)" -le 20 ] &&
    [ "$(count_of "$CASTLE_PLAYER_BLUE" 0 150 120 80 6%)" -gt 20 ]
}
band_mean() { # channel r, g or b: its mean over rows 250 to 269, 0 to 255
  convert "$last" -crop "960x40+0+500" +repage -format "%[fx:int(255*mean.$1+.5)]" info:
}
is_lava_band() {
  local r g b
  r=$(band_mean r)
  g=$(band_mean g)
  b=$(band_mean b)
  [ "$r" -ge 60 ] && [ $((g * 2)) -le "$r" ] && [ $((b * 3)) -le "$r" ]
}
# Castle 8-5's first room: left of its first window and above its floor
# nothing but the wall's clear colour (64, 56, 48), less the darkness of 0.2
# its lights pass takes away: about (13, 5, 0).
is_castle_8_wall() {
  local c
  c=$(convert "$last" -crop 120x80+80+72 +repage -format "%[fx:int(255*mean.r+.5)] %[fx:int(255*mean.g+.5)] %[fx:int(255*mean.b+.5)]" info:)
  near "$c" "13 5 0" 3
}
# The map's blue backdrop shows above its frame at the top of the screen.
# World 9's map sky is the darkest, (0, 0, 55).
is_map() {
  local c=($(px 200 2))
  [ "${c[0]}" -le 20 ] && [ "${c[1]}" -le 20 ] && [ "${c[2]}" -ge 50 ] && [ "${c[2]}" -le 170 ]
}
not_map() { ! is_map; }
# The number of pixels in the logical rows top to top + n - 1 (the screen
# shows each twice as large) whose colour meets the awk condition cond, which
# reads the pixel's logical row y and its r, g and b (0 to 255) and can call
# near(value, want, tolerance).
pixels_where() { # top n cond
  convert "$last" -crop "960x$(($2 * 2))+0+$(($1 * 2))" +repage -sample "480x$2" -depth 8 txt:- |
    awk -F'[(),: ]+' -v top="$1" 'function near(v, w, t) { return v - w <= t && w - v <= t }
      NR > 1 { y = top + $2; r = $3; g = $4; b = $5; if ('"$3"') n++ } END { print n + 0 }'
}
# Castle 7-5's sky: at least a third of the pixels above y 200 show their
# row's colour (y/8, y/8, y/4) within 1; the tiles and the player cover the rest.
is_night_sky() {
  [ "$(pixels_where 0 200 'near(r, int(y / 8), 1) && near(g, int(y / 8), 1) && near(b, int(y / 4), 1)')" -ge 32000 ]
}
# Stage 5-1's sky, above the level's tiles: a third of the pixels above y 120
# read their line's (255, 100 + y/2, 0) within 1.
is_sunset_sky() { [ "$(pixels_where 0 120 'r >= 254 && near(g, 100 + int(y / 2), 1) && b <= 1')" -ge 19200 ]; }
# Stage 6-1's sky, (204, 229, 255), over at least a quarter of the screen
# above the tree line.
is_ice_sky() { [ "$(pixels_where 0 170 'near(r, 204, 2) && near(g, 229, 2) && b >= 253')" -ge 20400 ]; }

# 9-1's glyph field: neutral greys of at most 0.3 (77) where no tile
# covers it, rows 40 to 169 of the screen (under the ceiling, above the
# islands), on an otherwise dark screen: few pixels there brighter than that.
is_glyph_rain() {
  local counts
  counts=($(convert "$last" -sample 480x270 -crop 480x130+0+40 +repage -depth 8 txt:- |
    awk -F'[(),: ]+' 'NR > 1 {
      r = $3; g = $4; b = $5
      if (r == g && g == b && r > 8 && r <= 77) grey++
      if (r > 77 || g > 77 || b > 77) bright++
    } END { print grey + 0, bright + 0 }'))
  [ "${counts[0]}" -ge 60 ] && [ "${counts[1]}" -le 9360 ]
}

# 7-1's sky reaches (33, 33, 67) on the last row, which its level, 30 px
# low on the screen, leaves bare over the gaps between its pillars.
is_world7_sky() { [ "$(pixels_where 269 1 'near(r, 33, 2) && near(g, 33, 2) && near(b, 67, 2)')" -ge 20 ]; }

# 8-1's lights take more green and blue off rows 240 to 269 than off rows
# 150 to 200: across the screen the strip is redder, its red further above
# its green and its blue than above, and at least twice either (means in
# thousandths of full scale).
is_glow_strip() {
  local top bottom
  top=$(convert "$last" -crop 960x102+0+300 +repage -format "%[fx:int(1000*mean.r)] %[fx:int(1000*mean.g)] %[fx:int(1000*mean.b)]" info:)
  bottom=$(convert "$last" -crop 960x60+0+480 +repage -format "%[fx:int(1000*mean.r)] %[fx:int(1000*mean.g)] %[fx:int(1000*mean.b)]" info:)
  glow="rows 150-200 $top, rows 240-269 $bottom"
  local t=($top) b=($bottom)
  [ $((b[0] - b[1])) -gt $((t[0] - t[1] + 100)) ] && [ $((b[0] - b[2])) -gt $((t[0] - t[2] + 100)) ] &&
    [ "${b[0]}" -gt $((2 * b[1])) ] && [ "${b[0]}" -gt $((2 * b[2])) ]
}

# A game that could not open its window on a machine busy starting other
# virtual displays is started once more: the road is about the game, not the
# display server. A second failure fails the road.
focus_game() {
  local retried=0
  for _ in $(seq 300); do # a busy machine can take seconds to open the window
    xdotool search --name vornhalt >/dev/null 2>&1 && break
    if [ $retried = 0 ] && ! kill -0 "$game_pid" 2>/dev/null &&
      grep -q "Cannot activate video system" "$run/error.log" 2>/dev/null; then
      echo "the game found no display; starting it again"
      retried=1
      mv "$run/error.log" "$work/first_start_error.log"
      launch
    fi
    sleep 0.1
  done
  window=$(xdotool search --name vornhalt | head -1) || fail "no game window"
  xdotool windowfocus --sync "$window"
}
# Holding Escape ends the program with status 0.
quit_game() {
  for _ in $(seq $PRESSES); do
    hold Escape 0.3
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the quit action did not end the program"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# The logical x of the left edge of the last shot's pixels within FUZZ of
# the colour in rows Y0 to Y1; nothing when none shows there.
left_edge() {
  local c=($1) out
  out=($(convert "$last" -crop "960x$((($3 - $2 + 1) * 2))+0+$(($2 * 2))" +repage -fuzz "$4" \
    -fill black +opaque "rgb(${c[0]},${c[1]},${c[2]})" -fill white -opaque "rgb(${c[0]},${c[1]},${c[2]})" \
    -trim -format '%w %[fx:page.x]' info: 2>/dev/null)) || return 0
  [ "${out[0]:-0}" -gt 1 ] && echo $((out[1] / 2))
  return 0
}
# 1-1 under its darkness: the soil of its ground, and the beam of the roof
# over its door pipe (x 2976 to 3040, y 160 to 176), the only beam of that
# band near it; the player's body is the only blue of its kind.
SOIL="62 41 31"
ROOF="107 64 53"
# How far the player's left edge stands short of the roof's left edge on the
# last shot, in logical pixels, from the shot alone (the camera moves both
# alike); nothing while either is out of view. Against the pipe it reads -3.
roof_gap() {
  local roof me
  roof=$(left_edge "$ROOF" 161 174 3%)
  me=$(left_edge "$PLAYER_BLUE" 0 239 6%)
  [ -n "$roof" ] && [ -n "$me" ] && echo $((roof - me))
  return 0
}
# 1-1's ground across the bottom of the screen, not faded.
is_ground() { [ "$(count_of "$SOIL" 0 244 480 25)" -gt 1500 ]; }
# The secret room behind the door pipe: the pink tops of its one-way
# platforms, which 1-1 has none of.
PLATFORM_PINK="204 81 110"
is_room() { [ "$(count_of "$PLATFORM_PINK" 0 190 480 50)" -gt 20 ]; }
# 1-1 with the blocks of its start in view: the stage (re)started.
is_start_view() { [ "$(count_of "$BLOCK_GREEN" 136 0 12 40)" -gt 200 ]; }
# Where the road stands, from the last shot: tally, map, start, room, stage
# (1-1 further on), or nothing while a fade or a death plays.
where() {
  if is_tally; then echo tally
  elif is_map; then echo map
  elif is_room; then echo room
  elif is_ground; then
    if is_start_view; then echo start; else echo stage; fi
  fi
}
# The road's next turn is due: it reached the goal, or something sent the
# player elsewhere (a death restarts 1-1, the pipe leads into the room).
is_turn() { local w; w=$(where); [ "$w" = tally ] || [ "$w" = start ] || [ "$w" = room ] || [ "$w" = map ]; }
is_at_pipe_or_turn() { is_against_pipe || is_turn; }
keys_up() { xdotool keyup x keyup z keyup Right keyup Left; }

# to_wall: from 1-1's start, past the stepped wall at x 2048 (128 px high,
# beyond any jump: a jump held against it kicks off its face at the top of
# the rise and lifts the player over it) until the guard at x 2624 shows.
to_wall() {
  keys_up
  xdotool keydown Right keydown z
  sleep 8
  keys_up
  road_right to_guard 60 is_guard
}
# to_pipe: runs right on the ground, jump never pressed, until the player
# stands against the door pipe under the roof, a place known at rest (the
# wall in front of the door fades while the player is inside it, showing the
# pipe). A jump taken near the pipe lands on it and enters the room.
to_pipe() {
  keys_up
  xdotool keydown Right keydown z
  poll at_pipe 30 is_at_pipe_or_turn || true
  keys_up
  is_against_pipe
}
# to_mark: steps the player, short presses read off still shots, until it
# stands MARK +- MARK_SLACK px short of the roof. The leap below reaches the
# goal from anywhere 12 px either side of the mark, however its three keys
# fall on the frames (Stage11Test pins it); the slack leaves a few pixels
# for the reading of the figure's edge.
MARK=40
MARK_SLACK=8
to_mark() {
  local off d key
  for _ in $(seq 16); do
    settle standing roof_gap
    [ -n "$row" ] || return 1
    off=$((row - MARK))
    d=${off#-}
    [ "$d" -le "$MARK_SLACK" ] && return 0
    if [ "$off" -lt 0 ]; then key=Left; else key=Right; fi
    # A press of n frames moves the player about n * n / 6 px, most of it
    # sliding to a halt afterwards.
    if [ "$d" -gt 25 ]; then hold $key 0.25; elif [ "$d" -gt 12 ]; then hold $key 0.15; else hold $key 0.08; fi
  done
  return 1
}
# leap KEYS...: from the mark, right, jump and KEYS go down together and stay
# down. The standing jump meets the roof's face near the top of its rise and
# kicks off it at once over the roof; run (z) then carries the player off the
# roof's far side ahead of the chaser, which the pipe held back, to the goal.
# Without run the chaser catches it. Status 0 once the road's next turn shows.
leap() {
  local args=(keydown Right keydown x) k status=0
  for k in "$@"; do args+=(keydown "$k"); done
  keys_up
  xdotool "${args[@]}"
  poll leap 10 is_turn || status=1
  keys_up
  return $status
}
# leave_room: the room ends at its own goal over platforms this road does not
# cross; the pause menu's last item leads to the map, and node 1-1, where the
# player stands, enters the stage again.
leave_room() {
  keys_up
  held_until paused Return 0.1 pause_up
  cursor_to pause_menu pause_row 3
  press_until leaving_room pause_gone
  wait_for map_again 20 is_map
  sleep 1
  held_until leaving_map x 0.3 not_map
  wait_for stage_1_1_again 30 is_start_view
}
# The pause menu, its first item's picture from y 71.
pause_row() { panel_row 71; }
pause_up() { [ -n "$(pause_row)" ]; }
pause_gone() { [ -z "$(pause_row)" ]; }
# road_to_goal: plays 1-1 until its tally shows, whatever befell the player
# on the way: each turn starts from where the last shot shows it.
road_to_goal() {
  local end=$((SECONDS + 120)) w
  while [ $SECONDS -lt $end ]; do
    shot road
    w=$(where)
    echo "road: ${w:-between} at ${SECONDS}s" >>"$work/road.log"
    case $w in
    tally)
      echo "$(tr '\n' ' ' <"$work/road.log")"
      return 0
      ;;
    start) to_wall || true ;;
    stage) to_pipe && to_mark && leap z || true ;;
    room) leave_room ;;
    map) held_until leaving_map x 0.3 not_map ;;
    *) sleep 0.3 ;;
    esac
  done
  fail "the road did not reach 1-1's goal (last shot $last; $(tr '\n' ' ' <"$work/road.log"))"
}

# 0: the title, its menu box ending at y 212.
focus_game
wait_for title 15 is_title
if [ "$scenario" = start ]; then cpu_use title; fi

if [ "$scenario" = controls ]; then
  # Settings, then its first item: the controls screen's ten rows slide up,
  # the first selected (green round a white inside). Confirming it waits for
  # an input, shown by a black band; A, held once the capture polls (0.5 s
  # on), becomes move left and the screen renews itself with the row saying
  # so: a shorter name, more of the row's white inside left bare.
  is_controls() { near "$(px 42 8)" "77 255 77" 12 && near "$(px 60 6)" "255 255 255" 12; }
  is_waiting() { near "$(px 20 110)" "0 0 0" 4 && near "$(px 460 160)" "0 0 0" 4; }
  is_renewed() { ! is_waiting && is_controls; }
  row_white() { count_of "255 255 255" 48 5 384 6; }
  # The menus read keys held at a frame, and frames are dropped under load:
  # a key is held for a few, and the screen is read to see that it took.
  cursor_to title_menu title_row 1
  press_until settings not_title
  wait_for settings 15 menu_up
  held_until controls x 0.1 is_controls
  sleep 0.5
  shot controls
  before=$(row_white)
  held_until capture x 0.1 is_waiting
  sleep 0.8
  xdotool keydown a
  wait_for renewed 5 is_renewed
  xdotool keyup a
  sleep 0.3
  shot renewed
  after=$(row_white)
  [ "$after" -gt "$before" ] || fail "the first row did not change ($before -> $after white pixels)"
  # To "return to title", the last row: Up wraps to it from the first. A
  # held key moves on every 12 frames, so the row is read after each step.
  selected_row() {
    local k
    for k in 0 1 2 3 4 5 6 7 8 9; do
      near "$(px 42 $((8 + 28 * k)))" "77 255 77" 12 && echo "$k" && return
    done
    echo -1
  }
  for _ in $(seq 15); do
    shot rows
    row=$(selected_row)
    [ "$row" -eq 9 ] && break
    if [ "$row" -ge 5 ]; then hold Down 0.03; else hold Up 0.03; fi
    sleep 0.3
  done
  [ "$row" -eq 9 ] || fail "the last row is not selected (last shot $last)"
  held_until title_again x 0.1 is_title
  quit_game
  bindings=$home/vornhalt/config/controls.dat
  [ "$(stat -c %s "$bindings")" -eq 69 ] || fail "controls.dat is not 69 bytes"
  first=$(head -c 3 "$bindings" | od -An -tx1 | tr -d ' \n')
  [ "$first" = 01ffff ] || fail "move left is bound to $first, not to the key A alone"
  # The next start reads it: the new game below plays with A as move left.
  launch
  focus_game
  wait_for title_after_restart 15 is_title
fi

if [ "$scenario" = settings ]; then
  # Down to "Settings", in; down three rows to "Return", out; down to "Exit".
  cursor_to title_menu title_row 1
  press_until settings not_title
  wait_for settings 15 menu_up
  cursor_to settings_menu menu_row 3
  press_until settings_closing menu_gone
  wait_for title_again 15 is_title
  # The cursor stays on "Settings".
  settle title_menu title_row
  [ "$row" = 1 ] || fail "back on the title the cursor left Settings (last shot $last)"
  cursor_to title_menu title_row 2
  for _ in $(seq $PRESSES); do
    press x
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  kill -0 "$game_pid" 2>/dev/null && fail "Exit did not end the program"
elif [ "$scenario" != damaged_controls ]; then
# 1: file select: the box grows to y 222.
press_until file_select is_file_select

# 2: the empty slot's menu: the box is gone, and the menu slides in.
press_until slot_menu is_slot_menu
wait_for slot_menu_up 15 menu_up

case "$scenario" in continue | stage_1_2 | castle | castle7 | castle8 | world[2-9]) continued=1 ;; *) continued=0 ;; esac
if [ "$continued" = 1 ]; then
  # Continue is the first item of a saved slot's menu; the map fades in on
  # its blue backdrop and slides world 1's banner up.
  press_until leaving_slot_menu menu_gone
  wait_for world_map 15 is_map
  sleep 2
  shot world_map
  is_map || fail "the map did not stay (last shot $last)"
  if [ "$scenario" = stage_1_2 ]; then
    # Short steps right carry the player from node 1-1 onto node 1-2, whose
    # box spans x 130 to 178; a jump there enters it. The stage's own sky, not the stand-in's blue, shows above
    # its backdrops, and no lights pass darkens it.
    for _ in $(seq 20); do
      map_x=$(map_player_x)
      [ "$map_x" -ge 130 ] && break
      hold Right 0.1
      sleep 0.6
      shot walking_to_1_2
    done
    map_x=$(map_player_x)
    [ "$map_x" -ge 130 ] && [ "$map_x" -le 170 ] || fail "the player is not on node 1-2 (x $map_x, last shot $last)"
    held_until leaving_map x 0.3 not_map
    wait_for stage_1_2 20 is_stage_1_2
    sleep 1
    shot stage_1_2
    is_stage_1_2 || fail "stage 1-2 did not stay (last shot $last)"
  fi
  if [ "$scenario" = castle ]; then
    # The player stands on the castle's node: walking the map by keys is
    # stage_1_2's road, and a walk to the castle ended at the limit past its
    # node or short of it as the frames came. Under the veil, which lasts
    # under two seconds and is near black only in its first half, the hall
    # is dark and the player stands out at full strength: from the jump on,
    # window dumps, read afterwards; a jump the map missed is made again.
    # Later the glow of the lights slot leaves the lava's red along the
    # bottom band.
    dark=""
    for _ in 1 2 3; do
      hold x 0.3
      burst castle_rising 8
      for last in "${burst[@]}"; do
        if is_castle_dark; then dark=$last; break; fi
      done
      echo "veil: ${dark:+${dark##*/} among }${#burst[@]} dumps"
      keep_burst "$dark"
      [ -n "$dark" ] && break
      shot after_jump
      is_map || break
    done
    [ -n "$dark" ] || fail "no shot of the castle under its veil with the player on top"
    wait_for castle_lava 10 is_lava_band
  fi
  if [ "$scenario" = world2 ]; then
    # Jump on node 2-1; once 2-1 has faded in, the top strip is the sky
    # above the beach picture and the bottom row is mostly sea.
    held_until leaving_map x 0.3 not_map
    wait_for stage_2_1 15 is_seaside
  fi
  if [ "$scenario" = castle7 ]; then
    # The player stands on the castle's node: a jump enters it. The veil
    # lasts under two seconds, then the sky shows between the castle's walls.
    for _ in 1 2 3; do
      hold x 0.3
      sleep 2
      shot after_jump
      not_map && break
    done
    wait_for castle_7_sky 20 is_night_sky
  fi
  if [ "$scenario" = castle8 ]; then
    # The player stands on the castle's node: a jump enters room A, which
    # rises out of black in under three seconds; then the wall, and the
    # glow's red along the bottom rows.
    held_until leaving_map x 0.3 not_map
    sleep 3
    wait_for castle_8_wall 20 is_castle_8_wall
    echo "wall $(px 70 56), bottom rows $(band_mean r) $(band_mean g) $(band_mean b)"
    is_lava_band || fail "the bottom rows of room A are not red (last shot $last)"
  fi
  if [ "$scenario" = world3 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_3_1_shaft 15 is_lit_jungle
    echo "shaft $(px 257 238), beside it $(px 20 238)"
  fi
  if [ "$scenario" = world4 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_4_1 15 is_desert_sky
  fi
  if [ "$scenario" = world5 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_5_1_sky 15 is_sunset_sky
    echo "sky at y 10 $(px 240 10), at y 100 $(px 240 100)"
  fi
  if [ "$scenario" = world6 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_6_1_sky 15 is_ice_sky
    echo "sky $(px 240 20)"
  fi
  if [ "$scenario" = world9 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_9_1_glyphs 15 is_glyph_rain
  fi
  if [ "$scenario" = world7 ]; then
    held_until leaving_map x 0.3 not_map
    wait_for stage_7_1_sky 15 is_world7_sky
    echo "last row $(px 100 269) $(px 300 269)"
  fi
  if [ "$scenario" = world8 ]; then
    held_until leaving_map x 0.3 not_map
    sleep 1 # the fade-in
    wait_for stage_8_1_glow 15 is_glow_strip
    echo "$glow"
  fi
else
# 3: new game; the start fade-out, then 4: the intro's two pictures. The
# black between lasts a moment that the slow shots of a busy machine miss.
press_until leaving_slot_menu menu_gone
wait_for intro_first_picture 15 is_intro_one
wait_for intro_second_picture 15 is_intro_two

# 5: stage 1-1.
wait_for stage_1_1 15 is_stage
if [ "$scenario" = start ]; then cpu_use stage_1_1; fi

if [ "$scenario" = photo ]; then
  # P takes a photograph: about a second later one PNG named after the local
  # time appears in world_1, at the display's size, opaque, showing the
  # stage's night sky.
  photos=$home/vornhalt/photographs
  press p
  end=$((SECONDS + 5))
  name=""
  while [ $SECONDS -lt $end ]; do
    name=$(ls -A "$photos/world_1")
    [ -n "$name" ] && identify "$photos/world_1/$name" >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -n "$name" ] || fail "no photograph within 5 s"
  sleep 1
  [ "$(ls -A "$photos/world_1" | wc -l)" -eq 1 ] || fail "more than one photograph: $(ls "$photos/world_1")"
  [[ $name =~ ^[0-9]{8}_[0-9]{6}\.png$ ]] || fail "the photograph is named $name"
  stamp=${name%.png}
  taken=$(date -d "${stamp:0:8} ${stamp:9:2}:${stamp:11:2}:${stamp:13:2}" +%s)
  late=$(($(date +%s) - taken))
  [ "${late#-}" -le 10 ] || fail "the photograph's name reads $stamp, $late s off the local time"
  photo=$photos/world_1/$name
  [ "$(identify -format '%w %h' "$photo")" = "960 540" ] || fail "the photograph is $(identify -format '%w x %h' "$photo")"
  [ "$(convert "$photo" -alpha extract -format '%[fx:int(255*minima)]' info:)" = 255 ] ||
    fail "the photograph is not opaque"
  last=$photo
  is_sky || fail "the photograph does not show the stage's sky: $(px 40 40)"
  for d in world_2 world_3 world_4 world_5 world_6 world_7 world_8 misc; do
    [ -z "$(ls -A "$photos/$d")" ] || fail "a photograph in $d"
  done
fi

if [ "$scenario" = controls ]; then
  # A moves the player left: walk right a little, then hold A; the player's
  # blue body is further left on screen afterwards.
  player_x() {
    convert "$last" -fuzz 6% -fill black +opaque "rgb(${PLAYER_BLUE// /,})" \
      -fill white -opaque "rgb(${PLAYER_BLUE// /,})" -trim -format "%[fx:page.x]" info:
  }
  xdotool keydown Right
  sleep 1.2
  xdotool keyup Right
  sleep 0.5
  shot walked_right
  went=$(player_x)
  xdotool keydown a
  sleep 0.6
  xdotool keyup a
  sleep 0.5
  shot walked_back
  back=$(player_x)
  [ $((went - back)) -gt 20 ] || fail "A did not move the player left ($went -> $back)"
fi

if [ "$scenario" = goal ]; then
  # 1-1's one hazard is the chaser shut in under the roof over the door pipe
  # at 2992, and a landing on the pipe enters the secret room: the road
  # climbs the stepped wall, stands against the pipe, steps back to a mark
  # and leaps over the roof from there.
  road_to_goal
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

if [ "$scenario" = death ]; then
  # 1-1's one hazard is the chaser at x 3024, shut in by the door pipe to
  # its left and the roof above both. The goal's road goes to the mark, then
  # leaps without run: the player comes down off the roof's far side too
  # slowly, and the chaser runs into it on the ground, which kills where a
  # fall onto it would be a stomp. Its figure hops and falls out of the
  # picture while the stage stays on screen for 3 s.
  to_wall || fail "the guard past the wall never came into view (last shot $last)"
  died=""
  for _ in 1 2 3; do
    to_pipe && to_mark || continue
    xdotool keydown Right keydown x
    if poll player_fallen 8 is_player_gone; then died=1; fi
    keys_up
    [ -n "$died" ] && break
  done
  [ -n "$died" ] || fail "the player did not die by the chaser (last shot $last)"
  # The death intro: 1-1 restarts and its first frame rises from below over
  # the darkening last frame of the stage that ended: the blocks that hang at
  # the top of 1-1's start pass the lower screen.
  wait_for death_intro 10 is_rising
  wait_for restarted 10 is_at_start
  # Playable again: the new state took every key as up, so right is a fresh
  # press; the view follows the player away from the start.
  sleep 1
  xdotool keydown Right
  wait_for moved_on 10 has_moved_on
  xdotool keyup Right
fi

fi
fi

# 6: hold Escape: the program ends with status 0.
quit_game

# What the game keeps.
grep -q "Could not load -- " "$work/stderr" && fail "an asset failed to load: $(cat "$work/stderr")"
config=$home/vornhalt/config
[ "$(stat -c %s "$config/controls.dat")" -eq 69 ] || fail "controls.dat is not 69 bytes"
if [ "$scenario" = damaged_controls ]; then
  # Healed into the defaults: the arrows, unbound 4 to 9, X, Z, C, P,
  # Escape, Enter, Q, W, Enter and the arrows again.
  healed=$(od -An -tx1 -v "$config/controls.dat" | tr -d ' \n')
  defaults=52ffff54ffff53ffff55ffff$(printf 'ffffff%.0s' 1 2 3 4 5 6)
  defaults+=18ffff1affff03ffff10ffff3bffff43ffff11ffff17ffff43ffff52ffff53ffff54ffff55ffff
  [ "$healed" = "$defaults" ] || fail "controls.dat was not healed: $healed"
fi
[ "$(cat "$config/game.dat")" = 0 ] || fail "game.dat holds '$(cat "$config/game.dat")'"
if [ "$scenario" = start ] || [ "$scenario" = death ]; then
  [ -z "$(ls -A "$home/vornhalt/savegames")" ] || fail "a new game wrote a slot before any tally"
fi
if [ "$scenario" = continue ] || [ "$scenario" = stage_1_2 ]; then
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
