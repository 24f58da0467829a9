#!/usr/bin/env bash
# The built program as a user meets it: on its own X server (Xvfb) under a real window manager
# (openbox), driven by real key events (XTEST through xdotool) and read back from screenshots.
#
#   end_to_end.sh TANKTOY OUTDIR                the window, its frame, the tank, the shots, closing
#   end_to_end.sh --no-display TANKTOY OUTDIR   start-up with no display to open
#
# Every check prints one PASS or FAIL line saying what was expected and what was seen; the last
# line sums them up. A screenshot of the window with a shot in flight is left in OUTDIR.
set -euo pipefail

mode=window
if [[ ${1-} == --no-display ]]; then
    mode=no-display
    shift
fi
if [[ $# -ne 2 ]]; then
    echo "usage: $0 [--no-display] TANKTOY OUTDIR" >&2
    exit 2
fi
toy=$1
outdir=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pictures=$here/../../pictures

# ---------------------------------------------------------------------------------------------
# What the window should look like. Panel coordinates are from the panel's top-left corner.
readonly title=Form1 wm_class='"tanktoy", "tanktoy"'
readonly outer_x=423 outer_y=174 outer_w=696 outer_h=480
readonly panel_x=48 panel_y=24 panel_w=521 panel_h=361
readonly tank_x=104 tank_y=48 tank_size=25
readonly step=4 shot_step=6
readonly deadline_window=20 deadline_picture=10 deadline_shot=20 deadline_exit=15

# ---------------------------------------------------------------------------------------------
# Checks and their tally.
passed=0
failed=0
pass() {
    passed=$((passed + 1))
    echo "PASS: $*"
}
fail() {
    failed=$((failed + 1))
    echo "FAIL: $*"
}
summary() {
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}
# A failure the rest cannot go on from.
give_up() {
    fail "$*"
    summary || true
    exit 1
}

# Milliseconds since the epoch.
now_ms() {
    local t=${EPOCHREALTIME/./}
    echo $((t / 1000))
}

# Runs COMMAND... every 50 ms until it succeeds (0) or SECONDS have passed (1).
wait_until() {
    local seconds=$1
    shift
    local until=$(($(now_ms) + seconds * 1000))
    while true; do
        if "$@"; then
            return 0
        fi
        if (($(now_ms) > until)); then
            return 1
        fi
        sleep 0.05
    done
}

# Whether process PID is still running (a process that has ended but is not reaped yet counts as
# ended).
running() {
    local state
    kill -0 "$1" 2>/dev/null || return 1
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ $state != Z ]]
}

# ---------------------------------------------------------------------------------------------
# A private scratch area, HOME and runtime directory, and the clean-up of everything started here.
mkdir -p "$outdir"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tanktoy-e2e.XXXXXX")
started=()
stop_started() {
    local status=$? i pid
    trap - EXIT
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        if running "$pid"; then
            kill -TERM "$pid" 2>/dev/null || true
            wait_until 5 eval "! running $pid" || kill -KILL "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
    exit "$status"
}
trap stop_started EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home
export XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
# No session bus: nothing is started on one and nothing of the user's session is reached.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-session-bus
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY SESSION_MANAGER
while read -r name; do
    unset "$name"
done < <(compgen -e | grep '^QT_' || true)
ulimit -c 0

# ---------------------------------------------------------------------------------------------
# Start-up with no display: one line on stderr, a failure status, no abort.
run_without_display() {
    local what=$1 status=0 lines
    shift
    timeout 30 env "$@" "$toy" </dev/null >"$scratch/out" 2>"$scratch/err" || status=$?
    lines=$(wc -l <"$scratch/err")
    local seen="status $status, $lines line(s) on stderr: $(head -c 300 "$scratch/err" | tr '\n' '|')"
    if [[ $status -eq 124 ]]; then
        fail "$what: expected the program to end at once, it was still running after 30 s"
    elif [[ $status -ne 0 && $status -lt 128 && $lines -eq 1 && -n $(tr -d '[:space:]' <"$scratch/err") ]]; then
        pass "$what: ends with a failure status and one line on stderr ($seen)"
    else
        fail "$what: expected a non-zero status below 128 (no abort or crash) and exactly one line on stderr; saw $seen"
    fi
}

if [[ $mode == no-display ]]; then
    run_without_display "no display named" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=
    # A display number that no X server here holds: neither its lock file nor its socket exists.
    number=517
    while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do
        number=$((number + 1))
    done
    run_without_display "display :$number that does not exist" -u WAYLAND_DISPLAY QT_QPA_PLATFORM= \
        DISPLAY=:$number
    summary || exit 1
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# The X server and the window manager.
for tool in Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert compare od; do
    command -v "$tool" >/dev/null || give_up "the tool $tool is needed and not installed (scripts/setup installs it)"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display-number" \
    </dev/null >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
started+=("$xvfb")
display_number_known() {
    running "$xvfb" || give_up "Xvfb ended before taking a display: $(tail -n 5 "$scratch/xvfb.log")"
    [[ $(head -n 1 "$scratch/display-number") =~ ^[0-9]+$ ]]
}
wait_until 20 display_number_known || give_up "Xvfb did not name its display within 20 s"
export DISPLAY=:$(head -n 1 "$scratch/display-number")
wait_until 20 eval 'xdpyinfo >/dev/null 2>&1' || give_up "display $DISPLAY did not answer within 20 s"
echo "Xvfb is on display $DISPLAY"

openbox --sm-disable </dev/null >"$scratch/openbox.log" 2>&1 &
openbox=$!
started+=("$openbox")
window_manager_managing() {
    running "$openbox" || give_up "openbox ended: $(tail -n 5 "$scratch/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}
wait_until 20 window_manager_managing || give_up "openbox was not managing the display within 20 s"
echo "openbox is managing $DISPLAY"

# ---------------------------------------------------------------------------------------------
# The toy's window.
"$toy" </dev/null >"$scratch/toy.out" 2>"$scratch/toy.err" &
toy_pid=$!
started+=("$toy_pid")
toy_still_running() {
    running "$toy_pid" || give_up "the toy ended early; its stderr: $(head -c 500 "$scratch/toy.err")"
}
windows=""
window_named() {
    toy_still_running
    windows=$(xdotool search --name "^$title\$" 2>/dev/null) && [[ -n $windows ]]
}
if ! wait_until "$deadline_window" window_named; then
    give_up "expected a window named exactly '$title' within $deadline_window s; saw none"
fi
window_pid=""
read_window_pid() {
    window_pid=$(xprop -id "$1" _NET_WM_PID 2>/dev/null | awk -F' = ' '/CARDINAL/ { print $2 }')
}
count=$(wc -w <<<"$windows")
wid=$(head -n 1 <<<"$windows")
read_window_pid "$wid"
if [[ $count -eq 1 && $window_pid == "$toy_pid" ]]; then
    pass "one window named exactly '$title' (id $wid), belonging to the toy's process $toy_pid"
else
    fail "expected one window named exactly '$title' of process $toy_pid; saw $count ($windows), the first of process '$window_pid'"
fi

seen_class=$(xprop -id "$wid" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p')
if [[ $seen_class == "$wm_class" ]]; then
    pass "WM_CLASS is $seen_class, from the executable's name"
else
    fail "expected WM_CLASS $wm_class; saw '${seen_class:-nothing}'"
fi

# The client area's place on the screen and the frame around it. The window is fitted to its frame
# once the frame is known, so this is waited for.
client_x="" client_y="" client_w="" client_h="" frame=""
read_geometry() {
    local info
    info=$(xwininfo -id "$wid" 2>/dev/null) || return 1
    client_x=$(awk -F: '/Absolute upper-left X/ { print $2 + 0 }' <<<"$info")
    client_y=$(awk -F: '/Absolute upper-left Y/ { print $2 + 0 }' <<<"$info")
    client_w=$(awk -F: '/^ *Width:/ { print $2 + 0 }' <<<"$info")
    client_h=$(awk -F: '/^ *Height:/ { print $2 + 0 }' <<<"$info")
    frame=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' ')
    [[ $frame =~ ^[0-9]+,[0-9]+,[0-9]+,[0-9]+$ ]] || return 1
    local left right top bottom
    IFS=, read -r left right top bottom <<<"$frame"
    seen_x=$((client_x - left)) seen_y=$((client_y - top))
    seen_w=$((client_w + left + right)) seen_h=$((client_h + top + bottom))
    seen_outer="$seen_x,$seen_y ${seen_w}x$seen_h"
}
seen_outer="unknown" seen_x=$outer_x seen_y=$outer_y seen_w=$outer_w seen_h=$outer_h
outer_in_place() {
    toy_still_running
    read_geometry && [[ $seen_outer == "$outer_x,$outer_y ${outer_w}x$outer_h" ]]
}
if wait_until 10 outer_in_place; then
    pass "the frame's outer top-left is at ($outer_x,$outer_y) and its outer size ${outer_w}x$outer_h (client area at ($client_x,$client_y) ${client_w}x$client_h, frame extents $frame)"
else
    fail "expected the frame's outer top-left at ($outer_x,$outer_y) and outer size ${outer_w}x$outer_h; saw $seen_outer (frame extents '${frame:-none}')"
fi
if [[ -z $client_x || -z $client_y ]]; then
    give_up "the client area's place on the screen could not be read"
fi
# The panel's top-left on the screen.
px=$((client_x + panel_x))
py=$((client_y + panel_y))

active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$wid" ]]
}
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
wait_until 10 active || give_up "expected window $wid to become active; the active window is '$(xdotool getactivewindow 2>/dev/null || true)'"

# Real key events go to the focused window.
press() {
    toy_still_running
    active || xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool key "$@"
}

# ---------------------------------------------------------------------------------------------
# Screenshots and what is on the panel.
shots=0
shot=""
# Takes a screenshot of the whole screen into $shot, and the panel's pixels, one "R G B" line
# each, row by row, into $shot.rgb.
take_screenshot() {
    shots=$((shots + 1))
    shot=$scratch/shot$shots.png
    import -window root "PNG24:$shot"
    convert "$shot" -crop "${panel_w}x${panel_h}+$px+$py" +repage -depth 8 rgb:- |
        od -An -tu1 -v -w3 >"$shot.rgb"
}

# Pixels of a colour: green where green stands clearly above red and blue, red likewise.
readonly colour_test='
    function is(kind, r, g, b) {
        if (kind == "green") return g > r + 25 && g > b + 25
        return r > g + 60 && r > b + 60
    }'

# For the pixels of KIND in an RGB dump of width W: how many lie inside the box BX BY BW BH, how
# many outside it, and the bounding box "minx miny maxx maxy" of all of them ("none" if none).
survey() {
    local dump=$1 width=$2 kind=$3 bx=$4 by=$5 bw=$6 bh=$7
    awk -v W="$width" -v kind="$kind" -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" "$colour_test"'
        {
            i = NR - 1; x = i % W; y = int(i / W)
            if (!is(kind, $1, $2, $3)) next
            if (x >= bx && x < bx + bw && y >= by && y < by + bh) inside++; else outside++
            if (n == 0 || x < x0) x0 = x
            if (n == 0 || x > x1) x1 = x
            if (n == 0 || y < y0) y0 = y
            if (n == 0 || y > y1) y1 = y
            n++
        }
        END {
            if (n) printf "%d %d %d %d %d %d\n", inside, outside, x0, y0, x1, y1
            else print "0 0 none"
        }' "$dump"
}

# RGB dump of a picture file.
picture_dump() {
    convert "$1" -depth 8 rgb:- | od -An -tu1 -v -w3
}

# How many pixels of the 25x25 box at panel (X,Y) of the last screenshot differ from PICTURE.
differing_pixels() {
    local x=$1 y=$2 picture=$3 out
    convert "$shot" -crop "${tank_size}x$tank_size+$((px + x))+$((py + y))" +repage "$scratch/box.png"
    out=$(compare -metric AE "$scratch/box.png" "$picture" null: 2>&1) || true
    echo "${out%% *}"
}

# The red of the shot's picture: its bounding box in the picture and how many pixels it has.
read -r _ shot_red shot_red_x0 shot_red_y0 shot_red_x1 shot_red_y1 \
    < <(picture_dump "$pictures/gbull.bmp" | survey /dev/stdin 9 red 0 0 0 0)
[[ $shot_red -gt 0 ]] || give_up "the shot's picture $pictures/gbull.bmp has no red to look for"
tank_green=$(picture_dump "$pictures/gt1.bmp" | survey /dev/stdin "$tank_size" green 0 0 0 0 | cut -d' ' -f2)

# The tank picture shown: waits until the picture PICTURE (gtN.bmp) stands at panel (X,Y), and
# nothing else green is on the panel.
tank_seen=""
tank_picture_at() {
    local x=$1 y=$2 picture=$3 inside outside bbox diff
    toy_still_running
    take_screenshot
    read -r inside outside bbox < <(survey "$shot.rgb" "$panel_w" green "$x" "$y" "$tank_size" "$tank_size")
    diff=$(differing_pixels "$x" "$y" "$pictures/$picture")
    tank_seen="$inside of $((tank_size * tank_size)) pixels green in the box, $outside green outside it, green bounding box ${bbox// /,}, $diff pixel(s) differing from $picture"
    [[ $inside -gt $((tank_size * tank_size / 2)) && $outside -eq 0 && $diff == 0 ]]
}
check_tank() {
    local x=$1 y=$2 picture=$3 what=$4
    if wait_until "$deadline_picture" tank_picture_at "$x" "$y" "$picture"; then
        pass "$what: the tank picture $picture stands at panel ($x,$y), mostly green and nothing else green on the panel ($tank_seen)"
    else
        fail "$what: expected the tank picture $picture at panel ($x,$y), mostly green (the picture has $tank_green green pixels) and nothing else green on the panel; saw $tank_seen"
    fi
}

# ---------------------------------------------------------------------------------------------
# At the start: the panel, the tank facing up at its place, no shot.
face="" not_light="" not_dark="" not_face="" corner=""
panel_bevelled() {
    toy_still_running
    take_screenshot
    read -r face not_light not_dark not_face corner < <(awk -v W="$panel_w" -v H="$panel_h" '
        {
            i = NR - 1; x = i % W; y = int(i / W); lum[x, y] = $1 + $2 + $3
        }
        END {
            face = lum[W - 40, H - 40]
            for (x = 0; x < W; x++) for (y = 0; y < H; y++) {
                if ((x == W - 1 && y == 0) || (x == 0 && y == H - 1)) continue
                if (x == 0 || y == 0) { if (!(lum[x, y] > face)) light++ }
                else if (x == W - 1 || y == H - 1) { if (!(lum[x, y] < face)) dark++ }
                else if (x == 1 || y == 1 || x == W - 2 || y == H - 2) { if (lum[x, y] != face) inner++ }
            }
            printf "%d %d %d %d %d\n", face, light, dark, inner, lum[0, 0]
        }' "$shot.rgb")
    [[ $not_light -eq 0 && $not_dark -eq 0 && $not_face -eq 0 ]]
}
if wait_until "$deadline_picture" panel_bevelled; then
    pass "the panel at client ($panel_x,$panel_y) ${panel_w}x$panel_h has a 1-pixel raised bevel: top and left edges lighter than its face, right and bottom edges darker (face brightness $face, top-left $corner)"
else
    fail "expected a 1-pixel raised bevel around the panel at client ($panel_x,$panel_y) ${panel_w}x$panel_h (face brightness $face); saw $not_light top/left edge pixel(s) not lighter, $not_dark right/bottom edge pixel(s) not darker, $not_face pixel(s) just inside the edges not the face"
fi

check_tank "$tank_x" "$tank_y" gt1.bmp "at the start, facing up"

read -r _ red_outside red_box < <(survey "$shot.rgb" "$panel_w" red 0 0 0 0)
if [[ $red_outside -eq 0 ]]; then
    pass "at the start no shot is shown: nothing red on the panel"
else
    fail "at the start expected nothing red on the panel; saw $red_outside red pixel(s) in ${red_box// /,}"
fi

# ---------------------------------------------------------------------------------------------
# Two steps right: the tank is at x+8, the picture facing right trails one step behind.
press Right Right
tank_now_x=$((tank_x + 2 * step))
check_tank "$((tank_x + step))" "$tank_y" gt2.bmp "after Right Right, facing right one step behind the tank"

# The shot, polled for in screenshots: SEEN_SHOT is "left top" of a clean sighting (all of the
# shot's red, and nothing more, on the panel), or empty.
seen_shot=""
last_red="nothing red"
look_for_shot() {
    local inside outside bbox
    take_screenshot
    read -r inside outside bbox < <(survey "$shot.rgb" "$panel_w" red 0 0 0 0)
    seen_shot=""
    if [[ $bbox == none ]]; then
        last_red="nothing red"
        return
    fi
    local x0 y0 x1 y1
    read -r x0 y0 x1 y1 <<<"$bbox"
    last_red="$outside red pixel(s) in panel ($x0,$y0)-($x1,$y1)"
    if [[ $outside -eq $shot_red && $((x1 - x0)) -eq $((shot_red_x1 - shot_red_x0)) &&
        $((y1 - y0)) -eq $((shot_red_y1 - shot_red_y0)) ]]; then
        seen_shot="$((x0 - shot_red_x0)) $((y0 - shot_red_y0))"
    fi
}

# Space facing right: the shot starts at the tank's right edge, 12 pixels down, and flies right.
start_left=$((tank_now_x + tank_size))
start_top=$((tank_y + 12))
right_result=""
first_left="" first_top=""
until=$(($(now_ms) + deadline_shot * 1000))
press space
pressed=$(now_ms)
while (($(now_ms) < until)); do
    toy_still_running
    look_for_shot
    if [[ -z $seen_shot ]]; then
        # Gone past the panel's edge, or not seen yet: fire again once it can no longer be on the
        # panel.
        if [[ -n $first_left ]] || (($(now_ms) - pressed > 2000)); then
            first_left=""
            press space
            pressed=$(now_ms)
        fi
        continue
    fi
    read -r left top <<<"$seen_shot"
    if [[ $top -ne $start_top || $left -lt $start_left || $(((left - start_left) % shot_step)) -ne 0 ]]; then
        right_result="after space facing right: expected the shot on the tank's row (top at panel y $start_top), from $start_left rightwards in steps of $shot_step; saw it at panel ($left,$top)"
        break
    fi
    if [[ -z $first_left ]]; then
        first_left=$left
        first_top=$top
        continue
    fi
    if ((left > first_left)); then
        right_result=ok
        convert "$shot" -crop "${seen_w}x$seen_h+$seen_x+$seen_y" +repage "PNG24:$outdir/screenshot.png"
        break
    fi
    right_result="after space facing right: expected the shot to move right after being seen at panel ($first_left,$first_top); saw it at panel ($left,$top)"
    break
done
if [[ $right_result == ok ]]; then
    pass "after space facing right the shot flies right along the tank's row: seen at panel ($first_left,$first_top), later at ($left,$top), started from ($start_left,$start_top)"
    echo "screenshot of the window with the shot in flight: $outdir/screenshot.png"
else
    [[ -n $right_result ]] || right_result="after space facing right: expected a red shot on the tank's row right of panel x $start_left, seen twice moving right, within $deadline_shot s; last saw $last_red"
    fail "$right_result"
fi

# It flies on past the panel's right edge.
red_on_panel=""
panel_without_red() {
    toy_still_running
    take_screenshot
    read -r _ red_on_panel _ < <(survey "$shot.rgb" "$panel_w" red 0 0 0 0)
    [[ $red_on_panel -eq 0 ]]
}
if wait_until "$deadline_picture" panel_without_red; then
    pass "the shot flies on past the panel's right edge: nothing red is left on the panel"
else
    fail "after space facing right: expected the shot to fly off the panel within $deadline_picture s; $red_on_panel red pixel(s) are still on it"
fi

# ---------------------------------------------------------------------------------------------
# One step up: the picture facing up is shown at the tank's place at once, and the shot flies up
# from the middle of its top edge.
press Up
tank_now_y=$((tank_y - step))
check_tank "$tank_now_x" "$tank_now_y" gt1.bmp "after Up, facing up at the tank's own place"

start_left=$((tank_now_x + 12))
start_top=$tank_now_y
up_result=""
until=$(($(now_ms) + deadline_shot * 1000))
while (($(now_ms) < until)); do
    # The shot crosses the space above the tank within a few ticks; each press brings it back.
    press space
    look_for_shot
    [[ -n $seen_shot ]] || look_for_shot
    [[ -n $seen_shot ]] || continue
    read -r left top <<<"$seen_shot"
    # Fired again, the shot shows at the tank until its next tick.
    [[ $left -eq $start_left && $top -eq $start_top ]] && continue
    if [[ $left -eq $start_left && $top -lt $start_top && $(((start_top - top) % shot_step)) -eq 0 ]]; then
        up_result=ok
    else
        up_result="after Up and space: expected the shot above the tank in its middle column (left at panel x $start_left, above y $start_top in steps of $shot_step); saw it at panel ($left,$top)"
    fi
    break
done
if [[ $up_result == ok ]]; then
    pass "after Up and space the shot flies up above the tank: seen at panel ($left,$top), started from ($start_left,$start_top)"
else
    [[ -n $up_result ]] || up_result="after Up and space: expected a red shot above the tank at panel x $start_left within $deadline_shot s; last saw $last_red"
    fail "$up_result"
fi

# ---------------------------------------------------------------------------------------------
# Closing the window ends the program with status 0.
press alt+F4
if wait_until "$deadline_exit" eval '! running "$toy_pid"'; then
    status=0
    wait "$toy_pid" || status=$?
    if [[ $status -eq 0 ]]; then
        pass "closing the window with Alt+F4 ends the program with status 0"
    else
        fail "expected status 0 after closing the window; saw status $status, stderr: $(head -c 500 "$scratch/toy.err")"
    fi
else
    fail "expected the program to end within $deadline_exit s of closing its window; it is still running"
fi

summary || exit 1
