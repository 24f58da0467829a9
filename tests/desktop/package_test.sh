#!/usr/bin/env bash
# The Debian package as a desktop meets it: built by CPack from this build tree, checked by
# lintian, unpacked, every file where the desktop looks for it, and the program started from its
# menu entry's Exec line on an X server (Xvfb, under openbox) until it shows its window.
#
#   package_test.sh BUILD_DIR PICTURES_DIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 BUILD_DIR PICTURES_DIR" >&2
    exit 2
fi
build=$1
pictures=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_checks.sh"

readonly app_id=org.example.tanktoy
readonly deadline_window=30 deadline_picture=15 deadline_exit=15
need_tools cpack dpkg-deb lintian desktop-file-validate appstreamcli man file \
    Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert compare

# ---------------------------------------------------------------------------------------------
# The package.
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
    give_up "cpack could not build the package: $(tail -n 20 "$scratch/cpack.log")"
fi
debs=("$scratch"/cpack/tanktoy_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || give_up "expected one tanktoy_*.deb from cpack; saw: ${debs[*]}"
deb=${debs[0]}
pass "cpack built $(basename "$deb")"

field() {
    dpkg-deb -f "$deb" "$1"
}
check_field() {
    local name=$1 pattern=$2 what=$3 value
    value=$(field "$name")
    if [[ $value =~ $pattern ]]; then
        pass "$name: $value"
    else
        fail "expected $name to be $what; saw '$value'"
    fi
}
check_field Package '^tanktoy$' "tanktoy"
check_field Section '^games$' "games"
check_field Priority '^optional$' "optional"
check_field Maintainer '^[^<>]+ <[^@<>]+@[^@<>]+>$' "a name and a mail address"
check_field Homepage '^https://' "an https address"
check_field Recommends '(^|, )qt6-wayland($|[ ,])' "qt6-wayland, the Qt plugin for Wayland"
# dpkg-shlibdeps names the packages of the libraries the program links, with their versions.
check_field Depends 'libc6 \(>= [^)]+\)' "found by dpkg-shlibdeps, naming libc6 with a version"
check_field Depends 'libqt6widgets6 \(>= [^)]+\)' "found by dpkg-shlibdeps, naming libqt6widgets6 with a version"

# Errors and warnings fail; informational tags are shown.
if lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.txt" 2>&1; then
    infos=$(grep -E '^[IPXO]: ' "$scratch/lintian.txt" | tr '\n' ';' || true)
    pass "lintian reports no errors and no warnings${infos:+ (other tags: $infos)}"
else
    fail "expected lintian to report no errors and no warnings; it said: $(grep -v '^running with root' "$scratch/lintian.txt" | tr '\n' ';')"
fi

# ---------------------------------------------------------------------------------------------
# Unpacked: the files, each where the desktop looks for it, and nothing else.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop_entry=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
manpage=usr/share/man/man6/tanktoy.6.gz
expected_files="usr/games/tanktoy
$desktop_entry
usr/share/doc/tanktoy/changelog.gz
usr/share/doc/tanktoy/copyright
$manpage
$metainfo"
seen_files=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
expected_files=$(LC_ALL=C sort <<<"$expected_files")
if [[ $seen_files == "$expected_files" ]]; then
    pass "the package holds exactly: $(tr '\n' ' ' <<<"$seen_files")"
else
    fail "expected the package to hold exactly: $(tr '\n' ' ' <<<"$expected_files"); saw: $(tr '\n' ' ' <<<"$seen_files")"
fi

if [[ -x $root/usr/games/tanktoy && $(file -b "$root/usr/games/tanktoy") == ELF*executable* ]]; then
    pass "the program is an executable in /usr/games, where Debian keeps games"
else
    fail "expected an ELF executable at /usr/games/tanktoy; saw: $(file -b "$root/usr/games/tanktoy" 2>&1)"
fi

if out=$(desktop-file-validate "$root/$desktop_entry" 2>&1) && [[ -z $out ]]; then
    pass "the menu entry /$desktop_entry passes desktop-file-validate"
else
    fail "expected desktop-file-validate to accept /$desktop_entry; it said: $out"
fi
entry_key() {
    sed -n "s/^$1=//p" "$root/$desktop_entry"
}
icon=$(entry_key Icon)
if [[ $icon == applications-games ]]; then
    pass "the menu entry names the icon theme's generic icon for games ($icon)"
else
    fail "expected Icon=applications-games, a generic icon of the icon theme; saw Icon=$icon"
fi

if out=$(appstreamcli validate --no-net --pedantic "$root/$metainfo" 2>&1); then
    pass "the AppStream description /$metainfo passes appstreamcli validate --no-net"
else
    fail "expected appstreamcli validate --no-net to accept /$metainfo; it said: $(tr '\n' ' ' <<<"$out")"
fi
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$root/$metainfo")
if [[ $launchable == "$app_id.desktop" ]]; then
    pass "the AppStream description launches the menu entry $launchable"
else
    fail "expected the AppStream description to name $app_id.desktop as what it launches; saw '$launchable'"
fi

# man reads the page: it renders without a warning, under NAME and EXIT STATUS.
page=$(MANWIDTH=80 man --warnings -l "$root/$manpage" 2>"$scratch/man.err") || true
if [[ ! -s $scratch/man.err && $page == *NAME*tanktoy*EXIT\ STATUS* ]]; then
    pass "man shows /$manpage without a warning"
else
    fail "expected man to show /$manpage with NAME and EXIT STATUS and no warning; it said: $(head -c 500 "$scratch/man.err")"
fi

# ---------------------------------------------------------------------------------------------
# Started from the menu entry's Exec line, on a user's path with the package's folders.
exec_line=$(entry_key Exec)
read -ra command <<<"${exec_line//%[a-zA-Z]/}"
[[ ${#command[@]} -gt 0 ]] || give_up "the menu entry has no command in Exec=$exec_line"
start_xvfb 1280 1024
openbox --sm-disable </dev/null >"$scratch/openbox.log" 2>&1 &
openbox=$!
started+=("$openbox")
window_manager_managing() {
    running "$openbox" || give_up "openbox ended: $(tail -n 5 "$scratch/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}
wait_until 20 window_manager_managing || give_up "openbox was not managing the display within 20 s"

PATH=$root/usr/games:$root/usr/bin:/usr/local/bin:/usr/bin:/bin \
    "${command[@]}" </dev/null >"$scratch/toy.out" 2>"$scratch/toy.err" &
toy=$!
started+=("$toy")
wid=""
window_of_toy() {
    running "$toy" || give_up "the program started by Exec=$exec_line ended early; its stderr: $(head -c 500 "$scratch/toy.err")"
    local window
    for window in $(xdotool search --name '^Form1$' 2>/dev/null); do
        if [[ $(xprop -id "$window" _NET_WM_PID 2>/dev/null) == *" = $toy" ]]; then
            wid=$window
            return 0
        fi
    done
    return 1
}
if wait_until "$deadline_window" window_of_toy; then
    pass "Exec=$exec_line started the unpacked program, which opened its window 'Form1' (id $wid)"
else
    give_up "expected Exec=$exec_line to open a window named 'Form1' within $deadline_window s; saw none"
fi

wm_class=$(xprop -id "$wid" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p')
startup_class=$(entry_key StartupWMClass)
if [[ $wm_class == "\"$startup_class\", \"$startup_class\"" ]]; then
    pass "the window's WM_CLASS $wm_class matches the menu entry's StartupWMClass=$startup_class"
else
    fail "expected WM_CLASS \"$startup_class\", \"$startup_class\" from StartupWMClass; saw '$wm_class'"
fi

# The window's client area on the screen, then the screen's picture there.
differing="" seen=""
tank_shown() {
    running "$toy" || give_up "the program ended while its window was looked at; its stderr: $(head -c 500 "$scratch/toy.err")"
    local info x y
    info=$(xwininfo -id "$wid" 2>&1) || { seen="xwininfo: $info"; return 1; }
    x=$(awk -F: '/Absolute upper-left X/ { print $2 + 0 }' <<<"$info")
    y=$(awk -F: '/Absolute upper-left Y/ { print $2 + 0 }' <<<"$info")
    import -window root "PNG24:$scratch/screen.png" 2>"$scratch/import.err" || { seen="import: $(head -c 300 "$scratch/import.err")"; return 1; }
    differing=$(differing_pixels "$scratch/screen.png" "$((x + tank_client_x))" "$((y + tank_client_y))" "$pictures/gt1.bmp")
    seen="$differing pixel(s) differed, the client area at ($x,$y)"
    [[ $differing == 0 ]]
}
if wait_until "$deadline_picture" tank_shown; then
    pass "the window shows the tank facing up at its place (client $tank_client_x,$tank_client_y)"
else
    fail "expected the tank picture gt1.bmp at client ($tank_client_x,$tank_client_y) of the window; ${seen:-nothing could be seen}"
fi

window_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$wid" ]] ||
        { timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 && false; }
}
wait_until 10 window_active || fail "expected window $wid to become active; the active window is '$(xdotool getactivewindow 2>/dev/null || true)'"
xdotool key alt+F4
check_ends_cleanly "$toy" "closing the window with Alt+F4" "$deadline_exit" "$scratch/toy.err" ||
    fail "expected the program to end within $deadline_exit s of closing its window; it is still running"

summary
