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

cmp -s "$folder/LICENSE.txt" "$licence" || fail "LICENSE.txt is not the project's licence"
grep -q '<a href="LICENSE.txt"' "$folder/index.html" || fail "index.html does not link to LICENSE.txt"
names=$(grep -o '\(src\|href\)="[^"]*"' "$folder/index.html" | sed 's/^[a-z]*="\(.*\)"$/\1/')
[[ -n $names ]] || fail "index.html names no file"
for name in $names; do
    [[ $name != *:* && $name != //* && $name != /* ]] || fail "index.html names $name, outside the folder"
    [[ -f $folder/$name ]] || fail "index.html names $name, which the folder lacks"
done
# The script loads the WebAssembly beside it.
[[ -f $folder/tanktoy.wasm ]] || fail "no tanktoy.wasm"
# The service worker keeps every file of the folder but itself, so that nothing is missing
# offline, and names none the folder lacks.
worker=$folder/service-worker.js
[[ -f $worker ]] || fail "no service-worker.js"
kept=$(sed -n 's/^var Files = \[\(.*\)\];$/\1/p' "$worker" | tr -d '"' | tr ',' '\n' | sed 's/^ *//' | sort)
[[ -n $kept ]] || fail "service-worker.js keeps no files"
present=$(cd "$folder" && find . -maxdepth 1 -type f ! -name service-worker.js -printf '%f\n' | sort)
[[ $kept == "$present" ]] || fail "service-worker.js keeps $(echo $kept), the folder has $(echo $present)"
# Its cache is named by the project's version and the content's hash, never by hand.
grep -q '^var Cache = Prefix + "[0-9][0-9.]* [0-9a-f]\{16\}";$' "$worker" || fail "service-worker.js names its cache by no version and content"
# No script or style inline, so that a host's Content-Security-Policy holds without exceptions.
! grep -q '<script>\|<style\|style="\| on[a-z]*="' "$folder/index.html" || fail "index.html has inline script or style"
