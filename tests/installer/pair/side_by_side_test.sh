#!/usr/bin/env bash
# The 32- and 64-bit programs installed on one 64-bit Windows stand apart: each in its own
# folder, with its own Start-menu entry and Apps entry, under its own name; removing one leaves
# the other whole.
#
#   side_by_side_test.sh INSTALLER32 INSTALLER64 BUILDS_WINE_PREFIX
set -uo pipefail
installer32=$1 installer64=$2 builds_prefix=$3
here=$(dirname "$0")/..
source "$here/installer_checks.sh"
need_tools wine wineserver winepath
readonly deadline_wine=60

export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
    give_up "cannot copy the build's Wine prefix $builds_prefix"
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
wineserver -p

drive=$WINEPREFIX/drive_c
menu=$drive/ProgramData/Microsoft/Windows/"Start Menu"/Programs
declare -A folder=([32]="$drive/Program Files (x86)/tanktoy (32-bit)" [64]="$drive/Program Files/tanktoy (64-bit)")
declare -A installer=([32]=$installer32 [64]=$installer64)
entry() {
    local out
    out=$(wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\tanktoy-win$1" /reg:"$1" 2>/dev/null) &&
        tr -d '\r' <<<"$out"
}
# Whether the program of BITS is installed whole, a program for its own processor.
whole() {
    local bits=$1 machine
    machine=$(od -An -tx2 -j "$(($(od -An -tu4 -j 60 -N 4 "${folder[$bits]}/tanktoy.exe") + 4))" -N 2 \
        "${folder[$bits]}/tanktoy.exe" 2>/dev/null | tr -d ' ')
    [[ -f ${folder[$bits]}/uninstall.exe && -f "$menu/tanktoy ($bits-bit).lnk" ]] &&
        [[ $(entry "$bits") == *"DisplayName"*"tanktoy ($bits-bit)"* ]] &&
        [[ ($bits == 32 && $machine == 014c) || ($bits == 64 && $machine == 8664) ]]
}
gone() {
    local bits=$1
    [[ ! -e ${folder[$bits]} && ! -e "$menu/tanktoy ($bits-bit).lnk" && -z $(entry "$bits") ]]
}

for bits in 32 64; do
    timeout "$deadline_wine" wine "${installer[$bits]}" /S </dev/null >"$scratch/install$bits.out" 2>&1 ||
        fail "expected the $bits-bit installer to end with status 0; saw $?"
done
for bits in 32 64; do
    whole "$bits" && pass "the $bits-bit program stands in ${folder[$bits]}, with its own Start-menu and Apps entries" ||
        fail "expected the $bits-bit program whole in ${folder[$bits]} with 'tanktoy ($bits-bit)' in the Start menu and among the apps"
done
shortcuts=$(ls "$menu" | grep -c '^tanktoy' || true)
[[ $shortcuts == 2 ]] && pass "the Start menu holds two entries of tanktoy, one for each" ||
    fail "expected two Start-menu entries of tanktoy; saw: $(ls "$menu" | tr '\n' ' ')"

timeout "$deadline_wine" wine "$(winepath -w "${folder[32]}" | tr -d '\r')\\uninstall.exe" /AllUsers /S \
    </dev/null >"$scratch/uninstall32.out" 2>&1 || fail "expected the 32-bit uninstaller to start"
if wait_until "$deadline_wine" gone 32 && whole 64; then
    pass "removing the 32-bit program left the 64-bit one whole"
else
    fail "expected the 32-bit program gone and the 64-bit one whole"
fi
timeout "$deadline_wine" wine "$(winepath -w "${folder[64]}" | tr -d '\r')\\uninstall.exe" /AllUsers /S \
    </dev/null >"$scratch/uninstall64.out" 2>&1 || fail "expected the 64-bit uninstaller to start"
wait_until "$deadline_wine" gone 64 && pass "removing the 64-bit program left nothing of it" ||
    fail "expected nothing left of the 64-bit program"
summary
