#!/usr/bin/env bash
# A page folder as a user gets it: page_folder.sh FOLDER LICENSE
# It carries the licence's text, the page links to it, and everything the page names is in the
# folder itself, so that nothing is fetched from elsewhere.
set -euo pipefail
folder=$1 licence=$2
fail() {
    echo "$folder: $*" >&2
    exit 1
}

cmp -s "$folder/LICENSE" "$licence" || fail "LICENSE is not the project's licence"
grep -q '<a href="LICENSE"' "$folder/index.html" || fail "index.html does not link to LICENSE"
names=$(grep -o '\(src\|href\)="[^"]*"' "$folder/index.html" | sed 's/^[a-z]*="\(.*\)"$/\1/')
[[ -n $names ]] || fail "index.html names no file"
for name in $names; do
    [[ $name != *:* && $name != //* && $name != /* ]] || fail "index.html names $name, outside the folder"
    [[ -f $folder/$name ]] || fail "index.html names $name, which the folder lacks"
done
# The script loads the WebAssembly beside it.
[[ -f $folder/tanktoy.wasm ]] || fail "no tanktoy.wasm"
