#!/usr/bin/env bash
# On 32-bit Windows (a Wine prefix of WINEARCH=win32), the 64-bit installer says why it cannot
# install and ends with status 2, leaving the system as it was; the 32-bit one installs there.
#
#   refusal_test.sh INSTALLER32 INSTALLER64 PROBE32
# PROBE32 is the 32-bit build's tanktoy-probe.exe, which reads a window's texts.
set -uo pipefail
installer32=$1 installer64=$2 probe=$3
here=$(dirname "$0")/..
source "$here/installer_checks.sh"
need_tools wine wineserver winepath Xvfb xdpyinfo
readonly deadline_wine=120 deadline_window=60

export WINEPREFIX=$scratch/prefix32 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
# The display comes before the first Wine process, whose desktop the later windows share.
start_xvfb 1024 768
timeout "$deadline_wine" wine wineboot --init </dev/null >"$scratch/wineboot.out" 2>&1 ||
    give_up "could not make a 32-bit Wine prefix: $(tail -n 3 "$scratch/wineboot.out")"
wineserver -w
[[ -d $WINEPREFIX/drive_c/windows/system32 && ! -d $WINEPREFIX/drive_c/windows/syswow64 ]] ||
    give_up "expected a 32-bit prefix, with no syswow64"
wineserver -p

drive=$WINEPREFIX/drive_c
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
timeout "$deadline_wine" wine "$installer64" /S </dev/null >"$scratch/install64.out" 2>&1
status=$?
[[ $status == 2 ]] && pass "the 64-bit installer ended with status 2 on 32-bit Windows" ||
    fail "expected the 64-bit installer to end with status 2 on 32-bit Windows; saw $status"
if [[ ! -e "$drive/Program Files/tanktoy (64-bit)" && ! -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/tanktoy (64-bit).lnk" ]] &&
    ! wine reg query "$key\\tanktoy-win64" >/dev/null 2>&1; then
    pass "it left no folder, Start-menu entry or Apps entry"
else
    fail "expected the 64-bit installer to leave nothing on 32-bit Windows"
fi

# Started as a user would, it says why.
wine "$installer64" </dev/null >"$scratch/shown.out" 2>&1 &
started+=("$!")
said=""
says_why() {
    said=$(wine "$probe" texts "tanktoy (64-bit)" 2>/dev/null | tr -s '\r\n' ' ')
    [[ $said == *"64-bit tanktoy"*"32-bit"*"tanktoy-"*"-win32-setup.exe"* ]]
}
if wait_until "$deadline_window" says_why; then
    pass "started without /S, it says: $said"
else
    fail "expected a message naming the 32-bit installer; the window says: ${said:0:300}"
fi
wineserver -k 2>/dev/null
wineserver -w

timeout "$deadline_wine" wine "$installer32" /S </dev/null >"$scratch/install32.out" 2>&1 &&
    [[ -f "$drive/Program Files/tanktoy (32-bit)/tanktoy.exe" ]] &&
    pass "the 32-bit installer installs on the same system" ||
    fail "expected the 32-bit installer to install into Program Files on 32-bit Windows"
summary
