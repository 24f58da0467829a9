#!/usr/bin/env bash
# Which install the installer and the uninstaller touch, silently under Wine: each step is
# checked against the registry's Apps entries and a listing of the prefix's folders taken before
# and after it, in which nothing may change but the install that was asked for.
# - installing again into another folder moves the install, leaving one folder and one entry;
# - an uninstaller removes the install in its own folder, whatever the command line says and
#   wherever the Apps entry points, and a copy's uninstaller removes the copy alone;
# - everyone's install and the user's own stand side by side, named apart, and each uninstaller
#   removes only its own;
# - the folders installing made are removed once empty, and no folder that was there before;
# - the Apps entry's size is the installed files' own, whatever else the folder holds;
# - an older version over a newer one changes nothing and ends with status 4.
#
#   installs_test.sh INSTALLER INSTALLER_SCRIPT PROGRAM BUILDS_WINE_PREFIX|win32
# INSTALLER_SCRIPT is the build's installer.nsi and PROGRAM its tanktoy.exe, from which a newer
# version's installer is made; win32 makes a 32-bit Windows prefix of the test's own.
set -uo pipefail
installer=$1 script=$2 program=$3 builds_prefix=$4
here=$(dirname "$0")
source "$here/installer_checks.sh"
need_tools wine wineserver winepath makensis
readonly deadline_wine=240

[[ $installer =~ tanktoy-([0-9.]+)-win(32|64)-setup\.exe$ ]] ||
    give_up "expected an installer named tanktoy-VERSION-win32|win64-setup.exe; saw $installer"
version=${BASH_REMATCH[1]} bits=${BASH_REMATCH[2]}
product="tanktoy ($bits-bit)"

export WINEDEBUG=-all WINEPREFIX=$scratch/prefix
if [[ $builds_prefix == win32 ]]; then
    export WINEARCH=win32 WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml="
    timeout "$deadline_wine" wine wineboot --init </dev/null >"$scratch/wineboot.out" 2>&1 ||
        give_up "could not make a 32-bit Wine prefix: $(tail -n 3 "$scratch/wineboot.out")"
    wineserver -w
    [[ ! -d $WINEPREFIX/drive_c/windows/syswow64 ]] || give_up "expected a 32-bit prefix, with no syswow64"
else
    bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
        give_up "cannot copy the build's Wine prefix $builds_prefix"
fi
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
wineserver -p

drive=$(realpath "$WINEPREFIX/drive_c")
key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\tanktoy-win$bits"
# The program's view of the registry; 32-bit Windows has one.
view=(/reg:"$bits")
[[ $builds_prefix == win32 ]] && view=()
# A Windows path of this prefix as this machine names it, through drive_c.
unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null | tr -d '\r')"; }
windows_path() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
users=$(unix_path "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs")
users_own=$users/$product
menu=$drive/ProgramData/Microsoft/Windows/"Start Menu"/Programs
users_menu=$(unix_path "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")

# The state that installs change, one line each: every file and folder of the prefix's drive
# (Windows' own folder and the temporary folders aside), and every value of both Apps entries.
state() {
    (cd "$drive" && find . \( -path ./windows -o -name Temp \) -prune -o -print) | sort
    local root
    for root in HKLM HKCU; do
        wine reg query "$root\\$key" "${view[@]}" 2>/dev/null | tr -d '\r' | awk -v root="$root" 'NF && !/^HKEY/ { print root ": " $0 }'
    done
}
before=""
take_state() { before=$(state); }
# The lines that changed since take_state, as diff's - and + lines.
changes() { diff <(echo "$before") <(state) | grep '^[<>]' | sed 's/^</-/; s/^>/+/'; }
# Checks that every line that changed since take_state matches the extended regular expression
# ALLOWED (the install asked for), saying so as WHAT.
only_changed() {
    local what=$1 allowed=$2 others
    others=$(changes | grep -Ev -- "^[-+] ($allowed)" || true)
    if [[ -z $others ]]; then
        pass "$what touched nothing else"
    else
        fail "$what also changed: $(head -c 600 <<<"$others")"
    fi
}
unchanged() {
    local what=$1 changed
    changed=$(changes)
    [[ -z $changed ]] && pass "$what changed nothing" || fail "$what changed: $(head -c 600 <<<"$changed")"
}
# The lines of the state that name FOLDER (a path of this machine), as regular expressions.
relative() { sed "s|^$drive|.|" <<<"$1"; }
quote() { sed 's/[][().*+?^$|\\{}]/\\&/g' <<<"$1"; }
folder_lines() { quote "$(relative "$1")"; }
# One value of the Apps entry of ROOT.
value() {
    wine reg query "$1\\$key" "${view[@]}" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}
install() { timeout "$deadline_wine" wine "$1" "${@:2}" </dev/null >"$scratch/install.out" 2>&1; }
# The uninstaller of FOLDER as Apps or a double click starts it: it hands over to a copy of itself
# outside the folder, and ends at once; the copy's work is waited for.
uninstall() {
    local folder=$1
    shift
    timeout "$deadline_wine" wine "$(windows_path "$folder")\\uninstall.exe" "$@" </dev/null \
        >"$scratch/uninstall.out" 2>&1 || fail "expected $folder's uninstaller to start; saw $?"
    wait_until "$deadline_wine" uninstaller_ended ||
        fail "expected $folder's uninstaller to end within $deadline_wine s"
}
# Whether the uninstaller's copy (in a ~nsu folder of the temporary folder) has ended, in this
# test's prefix.
uninstaller_ended() {
    local pid
    for pid in $(pgrep -f '~nsu'); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 1
    done
    return 0
}
gone() { [[ ! -e $1 ]]; }
whole() { [[ -f $1/tanktoy.exe && -f $1/LICENSE.txt && -f $1/uninstall.exe ]]; }
# A Windows folder named with spaces goes on the command line as the words /D= reads unquoted.
folder_option() { read -ra words <<<"/D=$1"; }

# ---------------------------------------------------------------------------------------------
# Moved: into C:\Games\tanktoy, then into C:\Moved\tanktoy.
games=$(unix_path 'C:\Games\tanktoy') moved=$(unix_path 'C:\Moved\tanktoy')
take_state
install "$installer" /S /D='C:\Games\tanktoy' || fail "expected installing into C:\\Games\\tanktoy to end with status 0"
whole "$games" && pass "it installed into C:\\Games\\tanktoy" || fail "expected the program in $games"
only_changed "installing into C:\\Games\\tanktoy" "$(folder_lines "$drive/Games")|$(quote "./ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk")|HKLM: "
take_state
install "$installer" /S /D='C:\Moved\tanktoy' || fail "expected installing into C:\\Moved\\tanktoy to end with status 0"
if whole "$moved" && [[ ! -e $drive/Games && $(value HKLM InstallLocation) == 'C:\Moved\tanktoy' && -f "$menu/$product.lnk" ]]; then
    pass "installing into C:\\Moved\\tanktoy moved it: the old folder and C:\\Games, which it had made, are gone; the Apps entry names the new folder"
else
    fail "expected the install moved to C:\\Moved\\tanktoy alone; C:\\ holds $(ls "$drive" | tr '\n' ' '); the entry names $(value HKLM InstallLocation)"
fi
only_changed "moving the install" "$(folder_lines "$drive/Games")|$(folder_lines "$drive/Moved")|HKLM: +(DisplayIcon|InstallLocation|UninstallString|QuietUninstallString|CreatedFolder) "

# A copy of the folder, which no entry names: its uninstaller removes the copy alone, the install
# that the entry names and its shortcut stay.
copy=$drive/Copy
cp -r "$moved" "$copy"
take_state
uninstall "$copy" /AllUsers /S
only_changed "the copy's uninstaller" "$(folder_lines "$copy")"
[[ ! -e $copy ]] && pass "the copy's uninstaller removed the copy's folder" || fail "expected $copy gone; it holds $(ls "$copy" 2>&1)"
whole "$moved" && [[ -f "$menu/$product.lnk" && -n $(value HKLM InstallLocation) ]] &&
    pass "the install that the Apps entry names stands whole" || fail "expected C:\\Moved\\tanktoy and its entries whole"

# ---------------------------------------------------------------------------------------------
# Everyone's and the user's own, side by side.
take_state
install "$installer" /S /CurrentUser || fail "expected installing for the user alone to end with status 0"
user_title="tanktoy ($bits-bit, this user)"
if whole "$users_own" && [[ -f "$users_menu/$user_title.lnk" && $(value HKCU DisplayName) == "$user_title" ]]; then
    pass "the user's own install stands beside everyone's, as '$user_title' in the Start menu and among the apps"
else
    fail "expected $users_own whole, with '$user_title' in the user's Start menu and HKCU's Apps entry; the entry's name is '$(value HKCU DisplayName)'"
fi
[[ $(value HKLM DisplayName) == "$product" ]] && pass "everyone's keeps the name '$product'" ||
    fail "expected everyone's install named '$product'; saw '$(value HKLM DisplayName)'"
only_changed "installing for the user" "$(folder_lines "$users")|$(folder_lines "$users_menu/$user_title.lnk")|HKCU: "
# Each uninstaller removes its own, whatever the command line says: started with no choice, as a
# double click does, and with the other's.
for step in "the user's:/CurrentUser" "everyone's:/CurrentUser" "the user's:/AllUsers" "everyone's:"; do
    whose=${step%:*} option=${step#*:}
    if [[ $whose == "the user's" ]]; then
        folder=$users_own root=HKCU shortcut=$users_menu/$user_title.lnk
        made=$users
    else
        folder=$moved root=HKLM shortcut=$menu/$product.lnk made=$drive/Moved
    fi
    # Each is uninstalled once and installed again for the next.
    take_state
    uninstall "$folder" $option /S
    step="$whose uninstaller${option:+ given $option}"
    if [[ ! -e $made && ! -e $shortcut && -z $(value "$root" InstallLocation) ]]; then
        pass "$step removed its own install, its shortcut, its entry and the folders it made"
    else
        fail "expected $step to remove $made, $shortcut and its $root entry; $(changes | head -c 300)"
    fi
    only_changed "$step" "$(folder_lines "$made")|$(folder_lines "$shortcut")|$root: "
    [[ -z $option ]] && break
    if [[ $whose == "the user's" ]]; then
        install "$installer" /S /CurrentUser
    else
        install "$installer" /S /AllUsers /D='C:\Moved\tanktoy'
    fi
done
uninstall "$users_own" /S

# ---------------------------------------------------------------------------------------------
# Folders: those installing made go, once empty; one that was there stays.
mkdir -p "$drive/Kept"
take_state
folder_option 'C:\Kept\tank toys\tanktoy one'
install "$installer" /S "${words[@]}" || fail "expected installing into 'C:\\Kept\\tank toys\\tanktoy one' to end with status 0"
deep=$drive/Kept/"tank toys"/"tanktoy one"
whole "$deep" && pass "/D= with spaces installed into $deep" || fail "expected the program in $deep"
uninstall "$deep" /S
unchanged "installing into C:\\Kept\\tank toys\\tanktoy one and uninstalling it"
[[ -d $drive/Kept ]] && pass "C:\\Kept, there before, stays" || fail "expected C:\\Kept to stay"

# A folder that was there, with a file of someone else's: the Apps entry's size is of the installed
# files alone, and uninstalling leaves the folder with that file.
big=$drive/Big/tanktoy
mkdir -p "$big"
head -c 5000000 /dev/zero >"$big/someone else's.dat"
take_state
install "$installer" /S /D='C:\Big\tanktoy'
bytes=$(($(stat -c %s "$big/tanktoy.exe") + $(stat -c %s "$big/LICENSE.txt") + $(stat -c %s "$big/uninstall.exe")))
size=$(value HKLM EstimatedSize)
if [[ $size =~ ^0x[0-9a-f]+$ ]] && ((size == (bytes + 1023) / 1024)); then
    pass "the Apps entry's size, $((size)) KB, is the installed files' own"
else
    fail "expected the Apps entry's EstimatedSize $(((bytes + 1023) / 1024)) KB, the installed files' $bytes bytes; saw '$size'"
fi
uninstall "$big" /S
unchanged "installing into a folder that was there and uninstalling it"

# ---------------------------------------------------------------------------------------------
# An older version over a newer one: silently, nothing changes, and it ends with status 4.
makensis -V2 -NOCD -DVERSION=99.0 -DPROGRAM="$program" -DOUTFILE="$scratch/newer.exe" "$script" >"$scratch/makensis.log" 2>&1 ||
    give_up "makensis could not make a newer version's installer: $(tail -n 5 "$scratch/makensis.log")"
install "$scratch/newer.exe" /S || fail "expected the newer version to install with status 0"
take_state
install "$installer" /S
status=$?
[[ $status == 4 ]] && pass "version $version over version 99.0 ended with status 4" ||
    fail "expected version $version over version 99.0 to end with status 4; saw $status"
unchanged "version $version over version 99.0"
[[ $(value HKLM DisplayVersion) == 99.0 ]] && pass "version 99.0 stays installed" ||
    fail "expected version 99.0 to stay; the entry says $(value HKLM DisplayVersion)"
summary
