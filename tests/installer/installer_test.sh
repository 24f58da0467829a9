#!/usr/bin/env bash
# The Windows installer under Wine, as a user's machine would meet it:
# - started as a user would, it shows the licence as information (Next, not I Agree), and each
#   page in turn up to its last, whose "Run tanktoy" starts the installed program; the folder
#   page proposes the folder given by /D=;
# - installed silently for everyone into Program Files, with its Apps entry as Windows expects and
#   the toy started from its Start-menu entry;
# - with the toy running from its folder, neither installing nor uninstalling changes anything,
#   and each ends with the status that says so; once it is closed, installing again upgrades in
#   place;
# - a folder chosen with /D= is used again by the next install;
# - /CurrentUser installs into the user's own programs folder and registry alone;
# - uninstalling leaves nothing of its own behind;
# - the installer and the uninstaller declare DPI awareness, and each names itself in its version
#   block.
#
#   installer_test.sh INSTALLER BUILDS_WINE_PREFIX PICTURES_DIR PROBE
# PROBE is the window tests' tanktoy-probe.exe of the same build, which reads a window's texts.
set -uo pipefail
installer=$1 builds_prefix=$2 pictures=$3 probe=$4
here=$(dirname "$0")
source "$here/installer_checks.sh"
need_tools wine wineserver winepath Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert compare
readonly deadline_wine=240 deadline_window=240 deadline_picture=60 deadline_exit=60

[[ $installer =~ tanktoy-([0-9.]+)-win(32|64)-setup\.exe$ ]] ||
    give_up "expected an installer named tanktoy-VERSION-win32|win64-setup.exe; saw $installer"
version=${BASH_REMATCH[1]} bits=${BASH_REMATCH[2]}
product="tanktoy ($bits-bit)"

start_wine_desktop "$builds_prefix"

drive=$WINEPREFIX/drive_c
program_files=$drive/"Program Files"
[[ $bits == 32 ]] && program_files=$drive/"Program Files (x86)"
folder=$program_files/$product
shortcut=$drive/ProgramData/Microsoft/Windows/"Start Menu"/Programs/"$product.lnk"
readonly key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\tanktoy-win$bits"
view=/reg:$bits
# The Apps entry under ROOT (HKLM or HKCU), in the program's view of the registry.
entry() {
    local out
    out=$(wine reg query "$1\\$key" "$view" 2>/dev/null) && tr -d '\r' <<<"$out"
}
value() { entry "$1" | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'; }
# A Windows path of this prefix as this machine names it.
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# When each file in FOLDER last changed, to the nanosecond, its inode's change included: an
# install that wrote or renamed anything changes it.
snapshot() { (cd "$1" 2>/dev/null && stat -c '%n %Z.%z %s' -- * 2>/dev/null); }

# ---------------------------------------------------------------------------------------------
# Interactive: the licence as information, then each page with Enter, up to the last one.
squeezed() { tr -s ' \t\r\n' ' ' | sed 's/^ //; s/ $//'; }
licence=$(squeezed <"$here/../../LICENSE")
title="$product $version Setup"
custom='C:\Custom\tanktoy'
custom_unix=$(unix_path "$custom")
wine "$installer" /D="$custom" </dev/null >"$scratch/shown.out" 2>&1 &
started+=("$!")
page=""
page_shows() {
    page=$(wine "$probe" texts "$title" 2>/dev/null | squeezed)
    [[ $page == *"$1"* ]]
}
if wait_until "$deadline_window" page_shows "$licence"; then
    pass "started without /S, the installer's window '$title' shows the licence"
else
    give_up "expected the window '$title' to show the licence; its controls say: ${page:0:300}"
fi
if [[ $page == *"Next >"* && $page != *"I Agree"* && $page != *"accept"* && $page != *"Agreement"* ]]; then
    pass "the licence page goes on with Next, asking for no agreement"
else
    fail "expected the licence page to offer Next and no agreement; it says: ${page:0:400}"
fi
[[ ! -e $folder ]] && pass "showing the licence installed nothing" ||
    fail "expected nothing in $folder before the licence page was left"
# Enter takes the default button of each page: Next, Next, Install, and on the last page Finish
# with "Run tanktoy" ticked.
installer_window() { xdotool search --name "^$(sed 's/[][().*+?^$|\\]/\\&/g' <<<"$title")" 2>/dev/null | head -n 1; }
press_enter_on_installer() {
    local window
    window=$(installer_window)
    [[ -n $window ]] || return 1
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key --window "$window" Return
}
for step in mode folder install; do
    before=$page
    press_enter_on_installer || fail "expected the installer's window to take Enter on its $step page"
    page_changed() { page_shows "" && [[ $page != "$before" ]]; }
    wait_until "$deadline_window" page_changed || fail "expected the $step page to give way to the next"
    if [[ $step == folder ]]; then
        [[ $page == *"$custom"* ]] && pass "the folder page proposes $custom, given by /D=" ||
            fail "expected the folder page to propose $custom, given by /D=; it says: ${page:0:400}"
    fi
done
if wait_until "$deadline_wine" page_shows "Run tanktoy"; then
    pass "the installer's last page offers 'Run tanktoy'"
else
    fail "expected the last page to offer 'Run tanktoy'; it says: ${page:0:300}"
fi
press_enter_on_installer
wid="" toy=""
# The installed program's window, of a process started from FOLDER\tanktoy.exe.
toy_folder=$custom
window_of_toy() {
    local window pid
    for window in $(xdotool search --name '^Form1$' 2>/dev/null); do
        pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')
        # The Windows process names itself by its Windows path.
        if [[ -n $pid && $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) == *"$toy_folder\tanktoy.exe"* ]]; then
            wid=$window toy=$pid
            return 0
        fi
    done
    return 1
}
if wait_until "$deadline_window" window_of_toy; then
    pass "Finish with 'Run tanktoy' ticked started the installed program"
else
    fail "expected Finish to start the installed program's window 'Form1' within $deadline_window s"
fi
[[ -f $custom_unix/tanktoy.exe && ! -e $folder ]] && pass "installing page by page put the program in $custom" ||
    fail "expected the program in $custom alone after installing page by page"
wineserver -k 2>/dev/null
wineserver -w
wineserver -p
toy_folder=$(windows_path "$folder")

# ---------------------------------------------------------------------------------------------
# Silently, for everyone.
run_setup() { timeout "$deadline_wine" wine "$installer" "$@" </dev/null >"$scratch/install.out" 2>&1; }
# The uninstaller as Apps starts it: it hands over to a copy of itself outside the folder it
# removes, and ends at once.
uninstall() {
    local dir=$1
    shift
    timeout "$deadline_wine" wine "$(windows_path "$dir")\\uninstall.exe" "$@" </dev/null \
        >"$scratch/uninstall.out" 2>&1
}
# Run in place (_?=), the uninstaller's own status is the one seen, and it leaves itself behind;
# the folder is named by its short name, as the uninstaller reads _?= only unquoted.
run_uninstaller_in_place() {
    local dir=$1
    shift
    timeout "$deadline_wine" wine "$(windows_path "$dir")\\uninstall.exe" "$@" \
        _?="$(winepath -s "$(windows_path "$dir")" | tr -d '\r')" </dev/null >"$scratch/uninstall.out" 2>&1
}
# The page-by-page install goes, C:\Custom with it, which installing made.
uninstall "$custom_unix" /AllUsers /S
custom_gone() { [[ ! -e $(unix_path 'C:\Custom') ]]; }
wait_until "$deadline_wine" custom_gone && pass "uninstalling from $custom removed it and C:\Custom" ||
    fail "expected $custom and C:\Custom gone after uninstalling; C:\ holds $(ls "$drive" | tr '\n' ' ')"

if run_setup /S; then
    pass "the installer ran silently with /S and ended with status 0"
else
    give_up "expected the silent install to end with status 0; saw $?: $(head -c 500 "$scratch/install.out")"
fi
for file in tanktoy.exe LICENSE.txt uninstall.exe; do
    [[ -f $folder/$file ]] && pass "it put $file in $folder" ||
        fail "expected $file in $folder; it holds: $(ls "$folder" 2>&1 | tr '\n' ' ')"
done
if cmp -s <(tr -d '\r' <"$folder/LICENSE.txt") "$here/../../LICENSE"; then
    pass "LICENSE.txt is the project's licence"
else
    fail "expected LICENSE.txt to hold the project's LICENSE"
fi
[[ -f $shortcut ]] && pass "it made the Start-menu entry $shortcut" ||
    fail "expected the Start-menu entry $shortcut"
windows_folder=$(windows_path "$folder")
size=$(value HKLM EstimatedSize)
declare -A expected=(
    [DisplayName]="$product"
    [DisplayVersion]="$version"
    [Publisher]="the tanktoy developers"
    [DisplayIcon]="\"$windows_folder\\tanktoy.exe\",0"
    [InstallLocation]="$windows_folder"
    [UninstallString]="\"$windows_folder\\uninstall.exe\" /AllUsers"
    [QuietUninstallString]="\"$windows_folder\\uninstall.exe\" /AllUsers /S"
)
for name in "${!expected[@]}"; do
    seen=$(value HKLM "$name")
    [[ $seen == "${expected[$name]}" ]] && pass "its Apps entry's $name is ${expected[$name]}" ||
        fail "expected the Apps entry's $name to be ${expected[$name]}; saw '$seen'"
done
# The program alone is some hundred kilobytes.
if [[ $size =~ ^0x[0-9a-f]+$ ]] && ((size >= 100)); then
    pass "its Apps entry gives the installed size, $((size)) KB"
else
    fail "expected the Apps entry's EstimatedSize in kilobytes; saw '$size'"
fi

# ---------------------------------------------------------------------------------------------
wine start "$(windows_path "$shortcut")" </dev/null >"$scratch/start.out" 2>&1 ||
    fail "expected 'wine start' of the Start-menu entry to succeed: $(head -c 300 "$scratch/start.out")"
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

# The window manager closes on Alt+F4 the window it has focused, which its _NET_ACTIVE_WINDOW
# alone does not say: on a busy machine it can still name the toy's window while the keyboard
# focus has fallen back to the manager's own, and the keys then close nothing. Alt+F4 is typed
# once the X focus is on the toy's window too, which is asked of the manager for as long as it is
# not; the manager has then seen the focus come before it sees the keys.
toy_focused() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$wid" &&
        $(xdotool getactivewindow 2>/dev/null) == "$wid" ]] ||
        { xdotool windowactivate "$wid" >/dev/null 2>&1 && false; }
}
if wait_until "$deadline_window" toy_focused; then
    xdotool key alt+F4
    if wait_until "$deadline_exit" not_running "$toy"; then
        pass "Alt+F4 on its focused window closed it and ended the program"
    else
        fail "expected the program to end within $deadline_exit s of Alt+F4 on its focused window; the toy's window: $(wine "$probe" window 2>&1 | tr -d '\r')"
    fi
else
    fail "expected the toy's window $wid to have the focus and be the active one within $deadline_window s; the focus is on $(xdotool getwindowfocus 2>&1), the active window is $(xdotool getactivewindow 2>&1)"
fi

# Started again, it runs while the installer and the uninstaller try its folder, which they leave
# as it is; it is then ended with the Wine session.
wine start "$(windows_path "$shortcut")" </dev/null >"$scratch/start.out" 2>&1
wait_until "$deadline_window" window_of_toy || give_up "expected the Start-menu entry to start the toy again"
# While it runs, its folder is left as it is, by installing and by uninstalling alike.
before=$(snapshot "$folder")
run_setup /S
status=$?
[[ $status == 3 ]] && pass "installing while the toy runs ended with status 3" ||
    fail "expected installing while the toy runs to end with status 3; saw $status"
[[ $(snapshot "$folder") == "$before" ]] && pass "installing while the toy runs changed nothing in $folder" ||
    fail "expected installing while the toy runs to leave $folder as it was"
run_uninstaller_in_place "$folder" /AllUsers /S
status=$?
[[ $status == 3 ]] && pass "uninstalling while the toy runs ended with status 3" ||
    fail "expected uninstalling while the toy runs to end with status 3; saw $status"
if [[ $(snapshot "$folder") == "$before" && -f $shortcut && -n $(entry HKLM) ]]; then
    pass "uninstalling while the toy runs left the folder, the Start-menu entry and the Apps entry"
else
    fail "expected uninstalling while the toy runs to leave everything; the folder holds '$(ls "$folder" 2>&1 | tr '\n' ' ')'"
fi

wineserver -k 2>/dev/null
wineserver -w
wineserver -p

# The same version over itself: in place, one Apps entry.
if run_setup /S && [[ $(snapshot "$folder") != "$before" ]]; then
    pass "installing again once the toy was closed replaced the program in $folder"
else
    fail "expected installing again to end with status 0 and replace the program in $folder"
fi
[[ $(wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" "$view" 2>/dev/null |
    grep -c 'tanktoy-win') == 1 ]] && pass "it stands once among the apps" ||
    fail "expected one Apps entry of tanktoy"

all_gone() {
    [[ ! -e $1 && ! -e $2 ]] && [[ -z $(entry "$3") ]]
}
uninstall "$folder" /AllUsers /S || fail "expected the silent uninstall to end with status 0; saw $?"
if wait_until "$deadline_wine" all_gone "$folder" "$shortcut" HKLM; then
    pass "uninstalling left neither $folder, nor the Start-menu entry, nor the Apps entry"
else
    fail "expected nothing left after uninstalling; the folder holds '$(ls "$folder" 2>&1 | tr '\n' ' ')', the entry: $(entry HKLM | head -c 200)"
fi

# ---------------------------------------------------------------------------------------------
# A folder of the user's choice is where the next install goes too.
chosen='C:\Games\tanktoy'
chosen_unix=$(unix_path "$chosen")
run_setup /S /D="$chosen" || fail "expected installing into $chosen to end with status 0"
run_setup /S || fail "expected installing again to end with status 0"
if [[ -f $chosen_unix/tanktoy.exe && ! -e $folder ]]; then
    pass "installing again without /D= went to the folder chosen before, $chosen"
else
    fail "expected the second install in $chosen alone; Program Files holds: $(ls "$program_files" 2>&1 | tr '\n' ' ')"
fi
uninstall "$chosen_unix" /AllUsers /S
wait_until "$deadline_wine" all_gone "$chosen_unix" "$shortcut" HKLM &&
    pass "uninstalling from $chosen left nothing" ||
    fail "expected nothing left of $chosen; it holds '$(ls "$chosen_unix" 2>&1 | tr '\n' ' ')', the entry: $(entry HKLM | head -c 200)"

# ---------------------------------------------------------------------------------------------
# For the user alone: the user's own programs folder, Start menu and registry, nothing of
# everyone's.
user_programs=$(unix_path "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs")
user_folder=$user_programs/$product
user_shortcut=$(unix_path "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")/"tanktoy ($bits-bit, this user).lnk"
run_setup /S /CurrentUser || fail "expected the install for the current user to end with status 0; saw $?"
if [[ -f $user_folder/tanktoy.exe && -f $user_shortcut && -n $(entry HKCU) ]]; then
    pass "/CurrentUser installed into $user_folder, with the user's own Start-menu and Apps entries"
else
    fail "expected /CurrentUser to install into $user_folder with a Start-menu entry and an HKCU Apps entry"
fi
if [[ ! -e $folder && ! -e $shortcut && -z $(entry HKLM) ]]; then
    pass "installing for the current user wrote nothing of everyone's"
else
    fail "expected nothing in Program Files, the common Start menu or HKLM after /CurrentUser"
fi
# It asks Windows for no administrator: the highest rights the user has, which for a user without
# them are the user's own.
if [[ $(strings "$installer") == *'requestedExecutionLevel level="highestAvailable"'* ]]; then
    pass "the installer asks for the user's highest rights, not for an administrator's"
else
    fail "expected the installer's manifest to ask for level \"highestAvailable\""
fi
# Drawn at the screen's resolution, not stretched by Windows; the uninstaller, which Windows names
# by its version block when it asks for an administrator, says that it uninstalls.
for file in "$installer" "$user_folder/uninstall.exe"; do
    [[ $(strings "$file") == *'<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'* ]] &&
        pass "$(basename "$file") declares DPI awareness" || fail "expected $file's manifest to declare dpiAware true"
done
description() { strings -el "$1" | grep -A 1 -x FileDescription | tail -n 1; }
[[ $(description "$installer") == "$product installer" ]] && pass "the installer's version block says '$product installer'" ||
    fail "expected the installer's FileDescription '$product installer'; saw '$(description "$installer")'"
[[ $(description "$user_folder/uninstall.exe") == "$product uninstall" ]] &&
    pass "the uninstaller's version block says '$product uninstall'" ||
    fail "expected the uninstaller's FileDescription '$product uninstall'; saw '$(description "$user_folder/uninstall.exe")'"
company() { strings -el "$1" | grep -A 1 -x CompanyName | tail -n 1; }
[[ $(company "$installer") == "the tanktoy developers" && $(company "$user_folder/tanktoy.exe") == "the tanktoy developers" ]] &&
    pass "the installer and the program name the Apps entry's publisher as their company" ||
    fail "expected CompanyName 'the tanktoy developers'; the installer says '$(company "$installer")', the program '$(company "$user_folder/tanktoy.exe")'"
quiet=$(value HKCU QuietUninstallString)
[[ $quiet == *"/CurrentUser /S" ]] && pass "its Apps entry uninstalls for the current user" ||
    fail "expected the user's QuietUninstallString to name /CurrentUser; saw '$quiet'"
uninstall "$user_folder" /CurrentUser /S
wait_until "$deadline_wine" all_gone "$user_folder" "$user_shortcut" HKCU &&
    pass "uninstalling for the current user left nothing" ||
    fail "expected nothing left of the current user's install; its folder holds '$(ls "$user_folder" 2>&1 | tr '\n' ' ')', its entry: $(entry HKCU | head -c 200)"
summary
