#!/usr/bin/env bash
# The release's check of its page zip, on zips of a page folder: the folder whole passes; a zip
# with one of the page's files left out, an executable file, or a service worker that names
# its cache by another version or another hash than its files' fails.
#
#   page_zip_test.sh RELEASE_SCRIPT PAGE_FOLDER
set -uo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 RELEASE_SCRIPT PAGE_FOLDER" >&2; exit 2; }
release=$1 folder=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A copy of the page folder, spoilt by the command given (run in the copy), zipped as the release
# zips it, then held by the release's check to the page folder: CASE names it, WANTED is the status
# the check should end with, pass or fail.
try() {
    local case=$1 wanted=$2 copy=$scratch/$1
    shift 2
    cp -r "$folder" "$copy"
    (cd "$copy" && "$@") || { echo "FAIL: $case: cannot make the case" >&2; failures=$((failures + 1)); return; }
    bash "$release" page-zip "$copy" "$copy.zip" || { echo "FAIL: $case: cannot zip it" >&2; failures=$((failures + 1)); return; }
    if bash "$release" check-page "$copy.zip" "$folder" >"$scratch/$case.out" 2>&1; then got=pass; else got=fail; fi
    if [[ $got == "$wanted" ]]; then
        echo "PASS: $case: the check ended with $wanted: $(tail -n 1 "$scratch/$case.out")"
    else
        echo "FAIL: $case: expected the check to $wanted; it said: $(cat "$scratch/$case.out")" >&2
        failures=$((failures + 1))
    fi
}
# The cache named by another version, or by another hash than that of the worker's files.
another_version() { sed -i '/^var Cache = /s/"[^ "]* /"9.9 /' service-worker.js; }
another_hash() { sed -i '/^var Cache = /s/ [0-9a-f]*";$/ 0123456789abcdef";/' service-worker.js; }

try whole pass true
for file in start.js page.css service-worker.js tanktoy.wasm; do
    try "without-$file" fail rm "$file"
done
try executable-code fail chmod a+x tanktoy.wasm
try another-version fail another_version
try another-hash fail another_hash

[[ $failures -eq 0 ]] || { echo "$failures failure(s)" >&2; exit 1; }
