#!/usr/bin/env bash
# Signs the Windows program or installer FILE in place (Authenticode, SHA-256) with the
# certificate CERT and its private key KEY, both PEM files.
#
#   sign.sh [-t URL] [-1] CERT KEY FILE
# -t URL  dates each signature by the RFC 3161 time-stamp server at URL, so that it stays valid
#         after the certificate expires
# -1      signs with SHA-1 first and nests the SHA-256 signature in it: Windows that cannot check
#         SHA-256 (XP and Vista without their SHA-2 updates) reads the first signature alone
set -euo pipefail
usage() {
    echo "usage: $0 [-t URL] [-1] CERT KEY FILE" >&2
    exit 2
}
timestamp=() sha1=false
while getopts t:1 option; do
    case $option in
        t) timestamp=(-ts "$OPTARG") ;;
        1) sha1=true ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[[ $# -eq 3 ]] || usage
cert=$1 key=$2 file=$3
# Signs the file with the digest $1, adding a nested signature given -nest as $2.
sign() {
    osslsigncode sign -certs "$cert" -key "$key" -h "$1" -n tanktoy "${timestamp[@]}" "${@:2}" \
        -in "$file" -out "$file.signed" >/dev/null
    mv -f "$file.signed" "$file"
}
if $sha1; then
    sign sha1
    sign sha256 -nest
else
    sign sha256
fi
