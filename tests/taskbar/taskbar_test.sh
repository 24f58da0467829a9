#!/usr/bin/env bash
# The toy's task bar button under a window manager, as a user meets it: one window on the task bar,
# named by the application's title, at every moment from the form's window's first showing to the
# end; the form's window has the keyboard at start, with no click; minimised from the form's title
# bar (the window manager's own button, which iconifies the form's window), the program minimises
# as one; restored from its task bar button (which asks the window manager to activate the
# application's window), the form's window comes back, shown in its normal state. Twice, so that
# nothing is left over from the first time.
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

# The toy's managed windows (Wine names their class by the program's file), as "ID NAME" lines.
clients() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*#//; s/,//g'); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"tanktoy.exe"' || continue
        echo "$id $(xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')"
    done
}
window_named() { clients | awk -v name="$1" '{ id = $1; $1 = ""; sub(/^ /, "") } $0 == name { print id; exit }'; }
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped "$1"; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
normal() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }

# The names of the toy's windows on the task bar, one a line: those the window manager manages and
# does not keep off it, and those that demand attention, which a task bar shows all the same (icewm
# does).
task_bar() {
    local id props
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*#//; s/,//g'); do
        props=$(xprop -id "$id" WM_CLASS WM_NAME _NET_WM_STATE 2>/dev/null) || continue
        grep -q '"tanktoy.exe"' <<<"$props" || continue
        if ! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$props" ||
            grep -q _NET_WM_STATE_DEMANDS_ATTENTION <<<"$props"; then
            sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p' <<<"$props"
        fi
    done
}
# icewm's own view: how many buttons its task bar shows (only the toy runs on this display).
icewm_buttons() {
    local pane button count=0
    pane=$(xwininfo -root -tree 2>/dev/null | awk '/"TaskPane"/ { print $1; exit }')
    [[ -n $pane ]] || { echo "no task pane"; return; }
    for button in $(xwininfo -children -id "$pane" 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
        mapped "$button" && count=$((count + 1))
    done
    echo "$count"
}
# What the task bar holds, as one line: the names, and under icewm its count of buttons.
task_bar_now() {
    local held
    held=$(task_bar | tr '\n' '|')
    [[ $manager == icewm ]] && held+=" icewm shows $(icewm_buttons) button(s)"
    echo "$held"
}
one_button="$title|"
[[ $manager == icewm ]] && one_button+=" icewm shows 1 button(s)"
readonly one_button

# From the form's window's first showing to the end, a watcher writes what the task bar holds to
# the log, a line every tenth of a second; each check reads what it wrote since the last. What a
# task bar holds for a moment only, while the manager takes a window or lets it go (it lists the
# window before or after it gives or clears its properties), is no button a user would see: a
# button is one that two looks in a row see.
log=$scratch/task-bar.log
: >"$log"
watch_task_bar() {
    while true; do
        task_bar_now >>"$log"
        sleep 0.1
    done
}
checked=0
samples() { wc -l <"$log"; }
more_samples_than() { (($(samples) > $1)); }
# Passes when no two looks in a row since the last check (and the last look before it) held other
# than the one button, failing with the first such look; it waits for two looks taken after the
# check began, so that the state now is among them.
task_bar_held_one_button() {
    local what=$1 asked upto wrong
    asked=$(samples)
    wait_until "$deadline_window" more_samples_than $((asked + 1)) ||
        give_up "the task bar's watcher took no two looks in $deadline_window s"
    upto=$(samples)
    wrong=$(sed -n "$((checked > 0 ? checked : 1)),${upto}p" "$log" |
        awk -v one="$one_button" 'NR > 1 && last != one && $0 != one { print; exit } { last = $0 }')
    if [[ -z $wrong ]]; then
        pass "$what, the task bar held '$title' alone ($((upto - checked)) looks)"
    else
        fail "$what, expected the task bar to hold '$title' alone; two looks in a row saw: $wrong"
    fi
    checked=$upto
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
watch_task_bar &
started+=("$!")

# Keys go to the X focus: the form's window has it, and the window manager names it the active
# one, without anything asked of either. Not under icewm while no window has the keyboard, as here:
# it focuses a window of its own at the current time before it offers the keyboard, with the older
# time of its last event, and X ignores Wine's taking the offer (for the form's window) at that time.
form_has_the_keyboard() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$((form))" &&
        $(xdotool getactivewindow 2>/dev/null) == "$((form))" ]]
}
if [[ $manager == icewm ]]; then
    echo "NOT CHECKED: the form's window's keyboard at start, which icewm does not give it here"
elif wait_until "$deadline_window" form_has_the_keyboard; then
    pass "at start, the form's window has the keyboard"
else
    fail "expected the form's window $form to have the keyboard at start; the X focus is on $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null)"), the active window is $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //')"
fi
task_bar_held_one_button "at start"

for round in first second; do
    timeout 5 xdotool windowactivate --sync "$form" >/dev/null 2>&1
    xdotool windowminimize "$form"
    minimised() { unmapped "$form" && iconic "$application"; }
    if wait_until "$deadline_window" minimised; then
        pass "the $round time, minimising the form's window minimised the program as one"
    else
        fail "expected the form's window hidden and '$title' minimised the $round time"
    fi
    task_bar_held_one_button "minimised the $round time"
    xdotool windowactivate "$application" 2>/dev/null
    restored() { mapped "$form" && normal "$form" && normal "$application"; }
    if wait_until "$deadline_window" restored; then
        pass "the $round time, '$title' activated from the task bar brought the form's window back"
    else
        fail "expected the form's window shown in its normal state after activating '$title' the $round time; it is $(xwininfo -id "$form" | grep 'Map State')"
    fi
    task_bar_held_one_button "restored the $round time"
done
summary
