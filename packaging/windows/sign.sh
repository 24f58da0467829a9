#!/usr/bin/env bash
# Signs the Windows program or installer FILE in place (Authenticode, SHA-256) with the
# certificate CERT and its private key KEY, both PEM files.
#
#   sign.sh CERT KEY FILE
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 CERT KEY FILE" >&2; exit 2; }
cert=$1 key=$2 file=$3
osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n tanktoy -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
