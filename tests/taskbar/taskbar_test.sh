#!/usr/bin/env bash
# The toy's task bar button under a window manager, as a user meets it: one window on the task bar,
# named by the application's title, from start to end; minimised from the form's title bar (the
# window manager's own button, which iconifies the form's window), the program minimises as one;
# restored from its task bar button (which asks the window manager to activate the application's
# window), the form's window comes back, shown in its normal state. Twice, so that nothing is left over
# from the first time.
#
#   taskbar_test.sh WINDOW_MANAGER PROGRAM BUILDS_WINE_PREFIX
# WINDOW_MANAGER is icewm, fluxbox or openbox.
set -uo pipefail
manager=$1 program=$2 builds_prefix=$3
here=$(dirname "$0")
source "$here/../installer/installer_checks.sh"
need_tools wine wineserver Xvfb "$manager" xdotool xprop xwininfo xdpyinfo
readonly deadline_wine=60 deadline_window=30 title=tanktoy

export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
    give_up "cannot copy the build's Wine prefix $builds_prefix"
start_xvfb 1280 1024
case $manager in
openbox) start_window_manager openbox --sm-disable ;;
*) start_window_manager "$manager" ;;
esac
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
wineserver -p

# The toy's managed windows (Wine names their class by the program's file), as "ID NAME" lines,
# and whether one stays off the task bar.
clients() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*#//; s/,//g'); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"tanktoy.exe"' || continue
        echo "$id $(xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')"
    done
}
on_task_bar() { ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
window_named() { clients | awk -v name="$1" '{ id = $1; $1 = ""; sub(/^ /, "") } $0 == name { print id; exit }'; }
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped "$1"; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
normal() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
# The task bar's windows: those the window manager manages and does not keep off it.
task_bar() {
    local id name
    while read -r id name; do
        on_task_bar "$id" && echo "$name"
    done < <(clients)
}
one_button() {
    seen=$(task_bar | tr '\n' '|')
    [[ $seen == "$title|" ]]
}

wine "$program" </dev/null >"$scratch/toy.out" 2>&1 &
toy=$!
started+=("$toy")
form="" application=""
both_shown() {
    form=$(window_named Form1) application=$(window_named "$title")
    [[ -n $form && -n $application ]] && mapped "$form"
}
wait_until "$deadline_wine" both_shown ||
    give_up "expected the toy's windows 'Form1' and '$title' under $manager within $deadline_wine s; saw: $(clients | tr '\n' ' ')"
seen=""
wait_until "$deadline_window" one_button && pass "at start, the task bar holds one window, '$title'" ||
    fail "expected the task bar to hold '$title' alone at start; it holds: $seen"
for round in first second; do
    timeout 5 xdotool windowactivate --sync "$form" >/dev/null 2>&1
    xdotool windowminimize "$form"
    minimised() { unmapped "$form" && iconic "$application"; }
    if wait_until "$deadline_window" minimised; then
        pass "the $round time, minimising the form's window minimised the program as one"
    else
        fail "expected the form's window hidden and '$title' minimised the $round time"
    fi
    wait_until "$deadline_window" one_button && pass "minimised, the task bar still holds '$title' alone" ||
        fail "expected '$title' alone on the task bar while minimised; it holds: $seen"
    xdotool windowactivate "$application" 2>/dev/null
    restored() { mapped "$form" && normal "$form" && normal "$application"; }
    if wait_until "$deadline_window" restored; then
        pass "the $round time, '$title' activated from the task bar brought the form's window back"
    else
        fail "expected the form's window shown in its normal state after activating '$title' the $round time; it is $(xwininfo -id "$form" | grep 'Map State')"
    fi
    wait_until "$deadline_window" one_button && pass "restored, the task bar holds '$title' alone" ||
        fail "expected '$title' alone on the task bar once restored; it holds: $seen"
done
summary
