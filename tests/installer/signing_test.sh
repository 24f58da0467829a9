#!/usr/bin/env bash
# Signing as `make windows` does it given a certificate, with a throw-away one made here: the
# program, the installer and the uninstaller that the installer writes each carry a signature
# that osslsigncode verifies against that certificate. The build's own program carries a signature
# by the certificate it was given, or none.
#
#   signing_test.sh INSTALLER_SCRIPT PROGRAM SIGN_SCRIPT BUILDS_WINE_PREFIX [BUILDS_CERTIFICATE]
# INSTALLER_SCRIPT is the build's installer.nsi, PROGRAM its stripped tanktoy.exe.
set -uo pipefail
script=$1 program=$2 sign=$3 builds_prefix=$4 builds_certificate=${5-}
here=$(dirname "$0")
source "$here/installer_checks.sh"
need_tools openssl osslsigncode makensis wine wineserver winepath

cd "$scratch" || give_up "cannot enter $scratch"
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 \
    -subj "/CN=tanktoy test signer" -addext "extendedKeyUsage=codeSigning" >openssl.log 2>&1 ||
    give_up "openssl could not make a certificate: $(tail -n 3 openssl.log)"

verified() { osslsigncode verify -CAfile "${2-cert.pem}" -in "$1" >verify.log 2>&1; }
if [[ -n $builds_certificate ]]; then
    verified "$program" "$builds_certificate" &&
        pass "the build's program carries a signature by the build's certificate" ||
        fail "expected the build's program signed by $builds_certificate: $(tail -n 3 verify.log)"
elif verified "$program"; then
    fail "expected the unsigned build's program to carry no signature"
else
    pass "the unsigned build's program carries no signature"
fi

cp "$program" tanktoy.exe
bash "$sign" cert.pem key.pem tanktoy.exe || give_up "the signing script failed on the program"
makensis -V2 -NOCD "-DSIGN=bash \"$sign\" \"$scratch/cert.pem\" \"$scratch/key.pem\"" \
    -DPROGRAM="$scratch/tanktoy.exe" -DOUTFILE="$scratch/setup.exe" "$script" >makensis.log 2>&1 ||
    give_up "makensis could not make the signed installer: $(tail -n 5 makensis.log)"

# The uninstaller is made by the installer: installed silently into a prefix of the test's own.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
    give_up "cannot copy the build's Wine prefix $builds_prefix"
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
timeout 60 wine setup.exe /S /D='C:\signed' </dev/null >install.out 2>&1 ||
    fail "expected the signed installer to install silently; saw $?: $(head -c 300 install.out)"
installed=$(winepath -u 'C:\signed' 2>/dev/null | tr -d '\r')

for file in tanktoy.exe setup.exe "$installed/uninstall.exe" "$installed/tanktoy.exe"; do
    if verified "$file"; then
        pass "$file carries a signature by the test's certificate"
    else
        fail "expected $file signed by the test's certificate; osslsigncode says: $(tail -n 3 verify.log)"
    fi
done
summary
