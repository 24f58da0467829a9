#!/usr/bin/env bash
# fails_with_one_line.sh PATTERN COMMAND...: passes when COMMAND exits with status 1, prints
# nothing on standard output and exactly one line on standard error, and that line matches the
# extended regular expression PATTERN.
set -uo pipefail
pattern=$1
shift
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err" </dev/null
status=$?
lines=$(wc -l <"$err")
ok=true
[[ $status -eq 1 ]] || { echo "FAIL: exit status $status, expected 1"; ok=false; }
[[ ! -s $out ]] || { echo "FAIL: printed on standard output: $(head -c 200 "$out")"; ok=false; }
[[ $lines -eq 1 ]] || { echo "FAIL: $lines lines on standard error, expected 1:"; cat "$err"; ok=false; }
grep -Eq -- "$pattern" "$err" || { echo "FAIL: standard error does not match /$pattern/: $(cat "$err")"; ok=false; }
$ok && echo "PASS: $(cat "$err")"
$ok
