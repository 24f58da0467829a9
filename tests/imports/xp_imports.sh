#!/usr/bin/env bash
# Fails on any function that a Windows program imports and Windows XP does not provide, and, given
# a version, on a program whose header does not name that oldest Windows.
#
#   xp_imports.sh OBJDUMP LIST [--subsystem MAJOR.MINOR] PROGRAM...
# OBJDUMP reads the programs' headers (MinGW-w64's objdump reads both kinds); LIST is
# xp-functions.txt.
set -euo pipefail
[[ $# -ge 3 ]] || { echo "usage: $0 OBJDUMP LIST [--subsystem MAJOR.MINOR] PROGRAM..." >&2; exit 2; }
objdump=$1 list=$2
shift 2
subsystem=""
if [[ $1 == --subsystem ]]; then
    subsystem=$2
    shift 2
fi
[[ $# -ge 1 ]] || { echo "usage: $0 OBJDUMP LIST [--subsystem MAJOR.MINOR] PROGRAM..." >&2; exit 2; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

known=$(grep -v '^#' "$list" | grep -v '^$' | sort -u)
for program in "$@"; do
    header=$("$objdump" -p "$program") || { fail "$objdump cannot read $program"; continue; }
    # Each import as "DLL FUNCTION"; one imported by number alone has no name to look up.
    imports=$(awk '/DLL Name:/ { dll = toupper($3) }
        /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/ { print dll, $3 }
        /^\t[0-9a-f]+\t +[0-9]+ *$/ { print dll, "<ordinal " $2 ">" }' <<<"$header" | sort -u)
    count=$(grep -c . <<<"$imports" || true)
    [[ $count -gt 0 ]] || fail "found no imports in $program: is it a Windows program?"
    unknown=$(comm -23 <(echo "$imports") <(echo "$known"))
    if [[ -n $unknown ]]; then
        while read -r dll function; do
            fail "$(basename "$program") imports $dll $function, which is not among the functions Windows XP provides"
        done <<<"$unknown"
    else
        echo "PASS: $(basename "$program") imports $count functions, each one that Windows XP provides"
    fi
    if [[ -n $subsystem ]]; then
        seen=$(awk '/MajorSubsystemVersion/ { major = $2 } /MinorSubsystemVersion/ { minor = $2 }
            END { print major "." minor }' <<<"$header")
        os=$(awk '/MajorOSystemVersion/ { major = $2 } /MinorOSystemVersion/ { minor = $2 }
            END { print major "." minor }' <<<"$header")
        if [[ $seen == "$subsystem" && $os == "$subsystem" ]]; then
            echo "PASS: $(basename "$program") asks for Windows $subsystem"
        else
            fail "expected $(basename "$program") to ask for Windows $subsystem; its header says subsystem $seen, system $os"
        fi
    fi
done
[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
