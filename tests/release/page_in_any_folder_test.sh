#!/usr/bin/env bash
# The page builds in a folder whose path has spaces and letters beyond ASCII: a copy of the
# project's files there, configured for emscripten and built into its page folder.
#
#   page_in_any_folder_test.sh TOP JOBS
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 TOP JOBS" >&2; exit 2; }
top=$1 jobs=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy="$scratch/a folder/with spaces and ünïcödé"
mkdir -p "$copy"
bash "$top/scripts/source-files" | tar -C "$top" -cf - --files-from=- | tar -C "$copy" -xf -
build=$copy/build-web
if ! { cmake -S "$copy" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DTANKTOY_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/toolchains/emscripten.cmake" &&
    cmake --build "$build" -j "$jobs" --target tanktoy_service_worker; } >"$scratch/build.log" 2>&1; then
    tail -n 30 "$scratch/build.log" >&2
    echo "expected the page to build in '$copy'" >&2
    exit 1
fi
bash "$top/tests/shell/web/page_folder.sh" "$build/web" "$top/LICENSE"
echo "the page built whole in '$copy'"
