#!/usr/bin/env bash
# The built program on Wayland, through Qt's Wayland plugin: its window as the compositor (weston)
# maps it, the tank in the compositor's own screenshot, keys, and its end when the window's close
# button is clicked.
#
# Weston's headless backend has no seat, so nothing could press a key or click there, and weston
# has no request that asks a client to close its window. So weston runs on its X11 backend inside
# Xvfb, a display with no screen either, which hands weston real pointer and keyboard events
# (XTEST through xdotool). The program itself sees only Wayland: DISPLAY is not set for it.
#
#   wayland_test.sh TANKTOY PICTURES_DIR OUTDIR
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 TANKTOY PICTURES_DIR OUTDIR" >&2
    exit 2
fi
toy=$1
pictures=$2
outdir=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_checks.sh"

readonly outer_w=696 outer_h=480
readonly deadline_compositor=30 deadline_window=30 deadline_picture=15 deadline_exit=15
need_tools Xvfb xdpyinfo weston weston-debug weston-screenshooter xdotool convert compare
mkdir -p "$outdir"

# ---------------------------------------------------------------------------------------------
# The compositor. --debug lets clients take screenshots and read its scene graph. Its X window
# covers the top-left of a larger screen, and the pointer waits outside it: weston takes the
# pointer when it enters the window, which it would never do were the pointer inside from the
# start.
start_xvfb 1280 1024
xdotool mousemove 1279 1023
socket=tanktoy-wayland
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --no-config \
    --socket="$socket" --idle-time=0 --debug </dev/null >"$scratch/weston.log" 2>&1 &
weston=$!
started+=("$weston")
# The scene graph, as weston prints it for a debug client.
scene=""
read_scene() {
    running "$weston" || give_up "weston ended: $(tail -n 10 "$scratch/weston.log")"
    [[ -S $XDG_RUNTIME_DIR/$socket ]] || return 1
    scene=$(WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null) &&
        [[ $scene == *"Output 0"* ]]
}
# The desktop shell's background is up once it is in the scene.
compositor_ready() {
    read_scene && [[ $scene == *"background for output"* ]]
}
wait_until "$deadline_compositor" compositor_ready ||
    give_up "weston did not show its desktop on socket $socket within $deadline_compositor s: $(tail -n 10 "$scratch/weston.log")"
echo "weston is on Wayland socket $socket"

# ---------------------------------------------------------------------------------------------
# The toy's window: one top-level of its process, with the title and app id it sets.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$toy" \
    </dev/null >"$scratch/toy.out" 2>"$scratch/toy.err" &
toy_pid=$!
started+=("$toy_pid")
toy_still_running() {
    running "$toy_pid" || give_up "the toy ended early; its stderr: $(head -c 500 "$scratch/toy.err")"
}
# The toy's top-level views, "x0 y0 x1 y1 ox0 oy0 ox1 oy1 title-line" each: where the view stands
# and its opaque part, which Qt makes the window's client area.
toplevels() {
    awk -v pid="$toy_pid" '
        /^\tView [0-9]+ \(role xdg_toplevel, PID / {
            split($0, a, "PID "); split(a[2], b, ","); mine = (b[1] == pid)
            if (mine) { title = $0; sub(/^.*, surface ID [0-9]+, /, "", title); sub(/, 0x[0-9a-f]+\):$/, "", title) }
            next
        }
        mine && /position:/ { gsub(/[(),]/, " "); p = $2 " " $3 " " $5 " " $6; next }
        mine && /\[opaque:/ {
            gsub(/[(),\]]/, " "); print p, $2, $3, $5, $6, title; mine = 0
        }' <<<"$scene"
}
view=""
toplevel_mapped() {
    toy_still_running
    read_scene || return 1
    view=$(toplevels)
    [[ -n $view ]]
}
wait_until "$deadline_window" toplevel_mapped ||
    give_up "expected weston to map a top-level window of the toy's process $toy_pid within $deadline_window s; its scene: $(grep -A1 'View' <<<"$scene" | tr '\n\t' '  ')"
count=$(wc -l <<<"$view")
read -r x0 y0 x1 y1 cx0 cy0 cx1 cy1 title <<<"$(head -n 1 <<<"$view")"
if [[ $count -eq 1 && $title == "top-level window 'Form1' of tanktoy" ]]; then
    pass "weston maps one top-level window of the toy's process: $title"
else
    fail "expected one top-level window 'Form1' with app id tanktoy of process $toy_pid; saw $count: $(tr '\n' ';' <<<"$view")"
fi

# The outer size, the frame that Qt draws included, is fitted once the frame is known.
outer_sized() {
    toplevel_mapped || return 1
    read -r x0 y0 x1 y1 cx0 cy0 cx1 cy1 title <<<"$(head -n 1 <<<"$view")"
    [[ $((x1 - x0)) -eq $outer_w && $((y1 - y0)) -eq $outer_h ]]
}
if wait_until 10 outer_sized; then
    pass "the window's outer size, with the frame Qt draws, is ${outer_w}x$outer_h (at $x0,$y0; client area ($cx0,$cy0)-($cx1,$cy1))"
else
    fail "expected the window's outer size ${outer_w}x$outer_h; saw $((x1 - x0))x$((y1 - y0))"
fi

# ---------------------------------------------------------------------------------------------
# The compositor's screenshot of its output: the tank drawn at its place.
shot=""
take_screenshot() {
    rm -rf "$scratch/shots"
    mkdir -p "$scratch/shots"
    (cd "$scratch/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    shot=$(find "$scratch/shots" -name '*.png' | head -n 1)
    [[ -n $shot ]]
}
differing=""
tank_drawn() {
    local x=$1 y=$2 picture=$3
    toy_still_running
    take_screenshot || return 1
    differing=$(differing_pixels "$shot" "$((cx0 + x))" "$((cy0 + y))" "$pictures/$picture")
    [[ $differing == 0 ]]
}
if wait_until "$deadline_picture" tank_drawn "$tank_client_x" "$tank_client_y" gt1.bmp; then
    pass "weston's screenshot shows the tank facing up at its place (client $tank_client_x,$tank_client_y)"
    convert "$shot" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "PNG24:$outdir/wayland-screenshot.png"
    echo "screenshot of the window on Wayland: $outdir/wayland-screenshot.png"
else
    fail "expected the tank picture gt1.bmp at client ($tank_client_x,$tank_client_y) in weston's screenshot; ${differing:-no} pixel(s) differed${shot:+ (or no screenshot could be taken)}"
fi

# ---------------------------------------------------------------------------------------------
# The pointer. Weston's X11 backend places its pointer where the X pointer enters its window and
# follows it from there by relative steps, so each move here enters the window afresh; it has
# arrived once the toy's cursor stands there in the scene.
pointer_on_toy_at() {
    local x=$1 y=$2 cursor
    read_scene || return 1
    cursor=$(awk -v pid="$toy_pid" '
        /^\tView [0-9]+ \(role wl_pointer-cursor, PID / { split($0, a, "PID "); split(a[2], b, ","); mine = (b[1] == pid); next }
        mine && /position:/ { gsub(/[(),]/, " "); print $2, $3; exit }' <<<"$scene")
    [[ -n $cursor ]] || return 1
    local cursor_x cursor_y
    read -r cursor_x cursor_y <<<"$cursor"
    ((x >= cursor_x && x < cursor_x + 32 && y >= cursor_y && y < cursor_y + 32))
}
point_at() {
    local x=$1 y=$2 try
    for try in 1 2 3; do
        xdotool mousemove 1279 1023 mousemove "$x" "$y"
        if wait_until 5 pointer_on_toy_at "$x" "$y"; then
            echo "the pointer reached the toy at ($x,$y) on move $try"
            return 0
        fi
    done
    return 1
}

# ---------------------------------------------------------------------------------------------
# Keys, from the compositor's keyboard: two steps right; the picture facing right trails one step
# behind the tank. The pointer over the window gives weston's X window the keyboard.
point_at "$(((cx0 + cx1) / 2))" "$(((cy0 + cy1) / 2))" ||
    fail "expected the pointer over the window's middle to reach the toy; weston's scene: $(grep -A1 cursor <<<"$scene" | tr '\n\t' '  ')"
xdotool key Right Right
if wait_until "$deadline_picture" tank_drawn "$((tank_client_x + tank_step))" "$tank_client_y" gt2.bmp; then
    pass "after Right Right from weston's keyboard the tank faces right one step on"
else
    fail "expected the tank picture gt2.bmp at client ($((tank_client_x + tank_step)),$tank_client_y) after Right Right; ${differing:-no} pixel(s) differed"
fi

# ---------------------------------------------------------------------------------------------
# Closing the window with the close button that Qt draws at the right end of its title bar. The
# buttons are squares as high as the bar, which is the frame's top.
bar=$((cy0 - y0))
close_x=$((x1 - (x1 - cx1) - bar / 2))
close_y=$((y0 + bar / 2))
point_at "$close_x" "$close_y" ||
    fail "expected the pointer on the close button at ($close_x,$close_y) to reach the toy; weston's scene: $(grep -A1 cursor <<<"$scene" | tr '\n\t' '  ')"
xdotool click 1
if ! check_ends_cleanly "$toy_pid" "clicking the window's close button at ($close_x,$close_y)" \
    "$deadline_exit" "$scratch/toy.err"; then
    read_scene || true
    if [[ -n $(toplevels) ]]; then
        fail "expected the close button at ($close_x,$close_y) to close the window; it is still mapped"
    else
        fail "expected the program to end within $deadline_exit s of its window closing; the window has gone but the process is still running"
    fi
fi

summary
