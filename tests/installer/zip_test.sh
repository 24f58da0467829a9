#!/usr/bin/env bash
# The zip that `make windows` hands out holds the program and its licence in a folder named like
# the zip, and nothing else: LICENSE.txt is the project's LICENSE with Windows line ends,
# tanktoy.exe a Windows program.
#
#   zip_test.sh ZIP LICENSE
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 ZIP LICENSE" >&2; exit 2; }
zip=$1 licence=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

folder=$(basename "$zip" .zip)
names=$(zipinfo -1 "$zip" | sort | tr '\n' ' ')
[[ $names == "$folder/ $folder/LICENSE.txt $folder/tanktoy.exe " ]] ||
    fail "expected LICENSE.txt and tanktoy.exe alone in $folder/ of $zip; it holds: $names"
lines=$(unzip -p "$zip" "$folder/LICENSE.txt" | wc -l)
windows_lines=$(unzip -p "$zip" "$folder/LICENSE.txt" | grep -c $'\r$' || true)
[[ $lines -gt 0 && $windows_lines -eq $lines ]] ||
    fail "expected each of LICENSE.txt's lines to end in a carriage return; $windows_lines of $lines do"
cmp -s <(unzip -p "$zip" "$folder/LICENSE.txt" | tr -d '\r') "$licence" ||
    fail "expected LICENSE.txt to hold the project's LICENSE"
[[ $(unzip -p "$zip" "$folder/tanktoy.exe" | head -c 2) == MZ ]] ||
    fail "expected tanktoy.exe to be a Windows program"

[[ $failures -eq 0 ]] || { echo "$failures failure(s)" >&2; exit 1; }
echo "the zip holds the program and its licence"
