#!/usr/bin/env bash
# The source archive holds the whole project: every file git tracks in the clone, and nothing
# else; and in the archive, unpacked, where there is no git, scripts/source-files lists the same
# files, so that what checks the sources there checks what it checks in the clone.
#
#   source_archive_test.sh TOP
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 TOP" >&2; exit 2; }
top=$1
if [[ ! -e $top/.git ]]; then
    echo "no git in $top: the archive is compared with the files of a clone, there"
    exit 77
fi
export LC_ALL=C
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

ALLOW_DIRTY=1 bash "$top/scripts/release" source-archive "$scratch" >/dev/null 2>&1
archive=$(echo "$scratch"/tanktoy-*.tar.gz)
tracked=$(git -C "$top" ls-files | sort)
held=$(tar -tzf "$archive" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
if [[ $held != "$tracked" ]]; then
    echo "expected $(basename "$archive") to hold the files git tracks; what differs:" >&2
    diff <(echo "$tracked") <(echo "$held") >&2 || true
    exit 1
fi
tar -xzf "$archive" -C "$scratch"
listed=$(bash "$scratch"/tanktoy-*/scripts/source-files)
if [[ $listed != "$tracked" ]]; then
    echo "expected scripts/source-files in the unpacked archive to list the files git tracks; what differs:" >&2
    diff <(echo "$tracked") <(echo "$listed") >&2 || true
    exit 1
fi
echo "the archive holds the $(wc -l <<<"$tracked") files git tracks, and lists them without git"
