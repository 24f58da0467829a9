#!/usr/bin/env bash
# Every way the toy reaches a user carries its licence's full text: a plain install has LICENSE
# as it stands, the Debian package the same text in its copyright file, its AppStream
# description names the licence and its manual page says it.
#
#   carries_licence.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
build=$1
licence=$2/LICENSE
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The permission and the disclaimer: LICENSE from its first paragraph after the copyright line.
permission() { sed -n '/^Permission is hereby granted/,$p' "$1"; }
# The text of the copyright file's Expat licence: its indented lines, " ." standing for a blank.
expat_text() {
    sed -n '/^License: Expat$/,/^[^ ]/{/^ /p}' "$1" | sed -e 's/^ //' -e 's/^\.$//'
}

# A plain install.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
installed=$scratch/prefix/share/doc/tanktoy/LICENSE
if [[ ! -f $installed ]]; then
    fail "a plain install has no share/doc/tanktoy/LICENSE"
elif ! cmp -s "$installed" "$licence"; then
    fail "share/doc/tanktoy/LICENSE differs from LICENSE"
fi

# The Debian package, made apart from the build's own.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
debs=("$scratch"/package/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no package" >&2; exit 1; }
dpkg-deb -x "${debs[0]}" "$scratch/unpacked"
copyright=$scratch/unpacked/usr/share/doc/tanktoy/copyright
if [[ ! -f $copyright ]]; then
    fail "the package has no /usr/share/doc/tanktoy/copyright"
else
    if ! diff <(permission "$licence") <(expat_text "$copyright") >"$scratch/diff"; then
        fail "the copyright file's Expat text differs from LICENSE:"
        cat "$scratch/diff" >&2
    fi
    holder=$(sed -n 's/^Copyright (c) //p' "$licence")
    grep -qx "Copyright: $holder" "$copyright" ||
        fail "the copyright file does not name \"$holder\" as LICENSE does"
    grep -qx "Files: \*" "$copyright" || fail "the Expat licence does not cover every file"
fi
if [[ -e $scratch/unpacked/usr/share/doc/tanktoy/LICENSE ]]; then
    fail "the package carries LICENSE beside its copyright file"
fi

metainfo=$scratch/unpacked/usr/share/metainfo/tanktoy.metainfo.xml
grep -q '<project_license>MIT</project_license>' "$metainfo" ||
    fail "the AppStream description does not name the MIT licence"
manual=$scratch/unpacked/usr/share/man/man6/tanktoy.6.gz
zcat "$manual" | grep -q '^\.SH COPYRIGHT' || fail "the manual page has no COPYRIGHT section"
zcat "$manual" | grep -q 'MIT licence' || fail "the manual page does not name the MIT licence"

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "the plain install and the Debian package carry the licence"
