#!/usr/bin/env bash
# The Windows installer under Wine, as a user's machine would meet it: started as a user would,
# it shows the licence first; installed silently into Program Files, the toy started from its
# Start-menu entry (its window shown with the tank, then closed), and uninstalled silently,
# leaving nothing of its own behind.
#
#   installer_test.sh INSTALLER BUILDS_WINE_PREFIX PICTURES_DIR PROBE
# PROBE is the window tests' tanktoy-probe.exe of the same build, which reads a window's texts.
set -uo pipefail
installer=$1 builds_prefix=$2 pictures=$3 probe=$4
here=$(dirname "$0")
source "$here/installer_checks.sh"
need_tools wine wineserver Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert compare
readonly deadline_wine=60 deadline_window=60 deadline_picture=30 deadline_exit=30

# A prefix of the test's own, and so a Wine server of its own, on this test's display.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
    give_up "cannot copy the build's Wine prefix $builds_prefix"
start_xvfb 1280 1024
openbox --sm-disable </dev/null >"$scratch/openbox.log" 2>&1 &
openbox=$!
started+=("$openbox")
window_manager_managing() {
    running "$openbox" || give_up "openbox ended: $(tail -n 5 "$scratch/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}
wait_until 20 window_manager_managing || give_up "openbox was not managing the display within 20 s"
wineserver -p
# The server ends with the test, which ends with the status it had.
stop_wine() {
    local status=$?
    wineserver -k 2>/dev/null || true
    return "$status"
}
trap 'stop_wine; stop_started' EXIT

drive=$WINEPREFIX/drive_c
folder=$drive/"Program Files"/tanktoy
[[ $installer == *win32-setup.exe ]] && folder=$drive/"Program Files (x86)"/tanktoy
shortcut=$drive/ProgramData/Microsoft/Windows/"Start Menu"/Programs/tanktoy.lnk
readonly key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tanktoy'
# The uninstaller's entry, in whichever of the registry's views it stands.
uninstall_entry() {
    wine reg query "$key" /reg:64 2>/dev/null || wine reg query "$key" /reg:32 2>/dev/null
}

# ---------------------------------------------------------------------------------------------
# Its first page holds the licence's text, whitespace aside (the page has its own line ends).
squeezed() { tr -s ' \t\r\n' ' ' | sed 's/^ //; s/ $//'; }
licence=$(squeezed <"$here/../../LICENSE")
[[ $installer =~ tanktoy-([0-9.]+)-win(32|64)-setup\.exe$ ]] ||
    give_up "expected an installer named tanktoy-VERSION-win32|win64-setup.exe; saw $installer"
# Its caption goes on with the page's name.
title="tanktoy ${BASH_REMATCH[1]} (${BASH_REMATCH[2]}-bit) Setup"
wine "$installer" </dev/null >"$scratch/shown.out" 2>&1 &
started+=("$!")
page=""
licence_shown() {
    page=$(wine "$probe" texts "$title" 2>/dev/null | squeezed)
    [[ $page == *"$licence"* ]]
}
if wait_until "$deadline_window" licence_shown; then
    pass "started without /S, the installer's window '$title' shows the licence"
else
    fail "expected the window '$title' to show the licence; its controls say: ${page:0:300}"
fi
# Nothing installed yet; the installer goes with the Wine server's processes.
wineserver -k 2>/dev/null
wineserver -w
[[ ! -e $folder ]] && pass "showing the licence installed nothing" ||
    fail "expected nothing in $folder before the licence was agreed to"
wineserver -p

if timeout "$deadline_wine" wine "$installer" /S </dev/null >"$scratch/install.out" 2>&1; then
    pass "the installer ran silently with /S and ended with status 0"
else
    give_up "expected the silent install to end with status 0; saw $?: $(head -c 500 "$scratch/install.out")"
fi
for file in tanktoy.exe LICENSE.txt uninstall.exe; do
    if [[ -f $folder/$file ]]; then
        pass "it put $file in $folder"
    else
        fail "expected $file in $folder; it holds: $(ls "$folder" 2>&1 | tr '\n' ' ')"
    fi
done
if cmp -s <(tr -d '\r' <"$folder/LICENSE.txt") "$here/../../LICENSE"; then
    pass "LICENSE.txt is the project's licence"
else
    fail "expected LICENSE.txt to hold the project's LICENSE"
fi
[[ -f $shortcut ]] && pass "it made the Start-menu entry $shortcut" ||
    fail "expected the Start-menu entry $shortcut"
entry=$(uninstall_entry)
if [[ $entry == *UninstallString*uninstall.exe* && $entry == *QuietUninstallString*/S* ]]; then
    pass "it registered its uninstaller with the system"
else
    fail "expected the uninstaller registered under $key; saw: $entry"
fi

# ---------------------------------------------------------------------------------------------
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\tanktoy.lnk' </dev/null \
    >"$scratch/start.out" 2>&1 || fail "expected 'wine start' of the Start-menu entry to succeed: $(head -c 300 "$scratch/start.out")"
wid="" toy=""
window_of_toy() {
    local window pid
    for window in $(xdotool search --name '^Form1$' 2>/dev/null); do
        pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')
        # The Windows process names itself by its Windows path.
        if [[ -n $pid && $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) == *'Program Files'*tanktoy.exe* ]]; then
            wid=$window toy=$pid
            return 0
        fi
    done
    return 1
}
if wait_until "$deadline_window" window_of_toy; then
    pass "the Start-menu entry started the installed program, which opened its window 'Form1'"
else
    give_up "expected the Start-menu entry to open a window 'Form1' of the installed program within $deadline_window s"
fi
seen=""
tank_shown() {
    local info x y differing
    info=$(xwininfo -id "$wid" 2>&1) || { seen="xwininfo: $info"; return 1; }
    x=$(awk -F: '/Absolute upper-left X/ { print $2 + 0 }' <<<"$info")
    y=$(awk -F: '/Absolute upper-left Y/ { print $2 + 0 }' <<<"$info")
    import -window root "PNG24:$scratch/screen.png" 2>/dev/null || { seen="no screenshot"; return 1; }
    differing=$(differing_pixels "$scratch/screen.png" "$((x + tank_client_x))" "$((y + tank_client_y))" "$pictures/gt1.bmp")
    seen="$differing pixel(s) differed"
    [[ $differing == 0 ]]
}
if wait_until "$deadline_picture" tank_shown; then
    pass "the window shows the tank facing up at its place"
else
    fail "expected the tank picture gt1.bmp at client ($tank_client_x,$tank_client_y); $seen"
fi
window_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$wid" ]] ||
        { timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 && false; }
}
wait_until 10 window_active || fail "expected the window to become active"
xdotool key alt+F4
if wait_until "$deadline_exit" not_running "$toy"; then
    pass "Alt+F4 closed the window and ended the program"
else
    fail "expected the program to end within $deadline_exit s of Alt+F4"
fi

# ---------------------------------------------------------------------------------------------
# The uninstaller hands over to a copy of itself outside the folder it removes, and ends at once.
if timeout "$deadline_wine" wine "C:\\${folder#"$drive/"}\\uninstall.exe" /S </dev/null \
    >"$scratch/uninstall.out" 2>&1; then
    pass "the uninstaller ran silently with /S"
else
    fail "expected the silent uninstall to start; saw: $(head -c 500 "$scratch/uninstall.out")"
fi
all_gone() {
    [[ ! -e $folder && ! -e $shortcut ]] && ! uninstall_entry >/dev/null
}
if wait_until "$deadline_wine" all_gone; then
    pass "uninstalling left neither $folder, nor the Start-menu entry, nor the uninstaller's entry"
else
    fail "expected nothing left after uninstalling; the folder holds '$(ls "$folder" 2>&1 | tr '\n' ' ')', the entry: $(uninstall_entry | head -c 200)"
fi
summary
