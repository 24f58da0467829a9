# What the installer tests stand on, sourced by them: the tally of checks, waiting with deadlines, a
# private session for the programs they start, a Wine prefix and desktop of their own, and looking
# for the tank in a screenshot.
#
# Every check prints one PASS or FAIL line saying what was expected and what was seen; the last
# line sums them up.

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

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || give_up "the tool $tool is needed and not installed (scripts/setup test installs it)"
    done
}

# Milliseconds since the epoch.
now_ms() {
    local t=${EPOCHREALTIME/./}
    echo $((t / 1000))
}

# Runs COMMAND... every 100 ms until it succeeds (0) or SECONDS have passed (1).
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
        sleep 0.1
    done
}

# Whether process PID is still running (one that has ended but is not reaped yet counts as ended).
running() {
    local state
    kill -0 "$1" 2>/dev/null || return 1
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ $state != Z ]]
}
not_running() {
    ! running "$1"
}

# A private scratch folder, HOME and runtime directory; what is started here and added to
# `started` is stopped when the test ends, the last started first.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tanktoy-installer.XXXXXX")
started=()
stop_started() {
    local status=$? i pid
    trap - EXIT
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        if running "$pid"; then
            kill -TERM "$pid" 2>/dev/null || true
            wait_until 5 not_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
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
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY SESSION_MANAGER
while read -r name; do
    unset "$name"
done < <(compgen -e | grep '^QT_' || true)
ulimit -c 0
# Wine's menu builder reads each program that a new Start-menu entry points at, for its icon,
# at a time of its own: holding the file, it would pass for the toy running from the folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

# Starts Xvfb on a display of its own choosing and sets DISPLAY to it.
start_xvfb() {
    local width=$1 height=$2
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$scratch/display-number" \
        </dev/null >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    started+=("$xvfb")
    wait_until 20 display_number_known || give_up "Xvfb did not name its display within 20 s"
    export DISPLAY=:$(head -n 1 "$scratch/display-number")
    wait_until 20 display_ours || give_up "display $DISPLAY did not answer within 20 s"
    echo "Xvfb is on display $DISPLAY"
}
# The number is whole once its line has ended.
display_number_known() {
    running "$xvfb" || give_up "Xvfb ended before taking a display: $(tail -n 5 "$scratch/xvfb.log")"
    [[ $(wc -l <"$scratch/display-number") -ge 1 && $(head -n 1 "$scratch/display-number") =~ ^[0-9]+$ ]]
}
# The display answers, from this test's own server.
display_ours() {
    running "$xvfb" || give_up "Xvfb ended after taking display $DISPLAY: $(tail -n 5 "$scratch/xvfb.log")"
    xdpyinfo >/dev/null 2>&1
}

# Where the tank stands at the start, in the window's client area (the panel's place plus the
# tank's place on it).
readonly tank_client_x=$((48 + 104)) tank_client_y=$((24 + 48)) tank_size=25

# How many pixels of the tank-sized box at X,Y of the screenshot SHOT differ from PICTURE.
differing_pixels() {
    local shot=$1 x=$2 y=$3 picture=$4 out
    convert "$shot" -crop "${tank_size}x$tank_size+$x+$y" +repage "PNG24:$scratch/box.png"
    out=$(compare -metric AE "$scratch/box.png" "$picture" null: 2>&1) || true
    echo "${out%% *}"
}

# A copy of the build's Wine prefix BUILDS_PREFIX, and so a Wine server of the test's own, on a
# display of its own managed by openbox. The server ends with the test.
start_wine_desktop() {
    local builds_prefix=$1
    export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
    bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
        give_up "cannot copy the build's Wine prefix $builds_prefix"
    start_xvfb 1280 1024
    start_window_manager openbox --sm-disable
    wineserver -p
    trap 'stop_wine; stop_started' EXIT
}
# Starts the window manager COMMAND... and waits until it manages the display. On a busy machine
# a manager may fail to reach a display that has just answered; it is started again, up to three
# times in all.
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        ((attempt == 1)) || echo "$1 ended at its start ($(tail -n 1 "$scratch/wm.log")); starting it again"
        "$@" </dev/null >"$scratch/wm.log" 2>&1 &
        wm=$!
        started+=("$wm")
        if wait_until 20 window_manager_managing; then
            return 0
        fi
        running "$wm" && give_up "$1 was not managing the display within 20 s"
    done
    give_up "$1 could not manage display $DISPLAY: $(tail -n 5 "$scratch/wm.log")"
}
window_manager_managing() {
    running "$wm" || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}
# Ends the test's Wine server; the test ends with the status it had.
stop_wine() {
    local status=$?
    wineserver -k 2>/dev/null || true
    return "$status"
}
