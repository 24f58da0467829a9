#!/usr/bin/env bash
# Signing as `make windows` does it given a certificate, with a throw-away one made here: the
# program, the installer and the uninstaller that the installer writes each carry a signature
# that osslsigncode verifies against that certificate. The build's own program carries a signature
# by the certificate it was given, or none. Signed plainly, a file carries one SHA-256 signature;
# given a time-stamp server (one started here, on the loopback interface) and SHA-1, each file
# carries a SHA-1 signature and a SHA-256 one nested in it, each dated by that server.
#
#   signing_test.sh INSTALLER_SCRIPT PROGRAM SIGN_SCRIPT BUILDS_WINE_PREFIX [BUILDS_CERTIFICATE]
# INSTALLER_SCRIPT is the build's installer.nsi, PROGRAM its stripped tanktoy.exe.
set -uo pipefail
script=$1 program=$2 sign=$3 builds_prefix=$4 builds_certificate=${5-}
here=$(realpath "$(dirname "$0")")
source "$here/installer_checks.sh"
need_tools openssl osslsigncode makensis wine wineserver winepath python3

cd "$scratch" || give_up "cannot enter $scratch"
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 \
    -subj "/CN=tanktoy test signer" -addext "extendedKeyUsage=codeSigning" >openssl.log 2>&1 ||
    give_up "openssl could not make a certificate: $(tail -n 3 openssl.log)"
openssl req -x509 -newkey rsa:2048 -nodes -keyout tsa-key.pem -out tsa.pem -days 2 \
    -subj "/CN=tanktoy test time stamps" -addext "extendedKeyUsage=critical,timeStamping" >openssl.log 2>&1 ||
    give_up "openssl could not make the time-stamp certificate: $(tail -n 3 openssl.log)"
echo 01 >tsa-serial
python3 "$here/time_stamp_server.py" "$here/time_stamps.cnf" >tsa-port 2>tsa.log &
started+=("$!")
tsa=$!
port_known() {
    running "$tsa" || give_up "the time-stamp server ended: $(tail -n 3 tsa.log)"
    [[ $(head -n 1 tsa-port) =~ ^[0-9]+$ ]]
}
wait_until 120 port_known || give_up "the time-stamp server named no port within 120 s"
timestamp=http://127.0.0.1:$(head -n 1 tsa-port)

verified() { osslsigncode verify -CAfile "${2-cert.pem}" -TSA-CAfile tsa.pem -in "$1" >verify.log 2>&1; }
# The digests of the file's verified signatures, in order, each followed by "dated" when a time
# stamp that verifies dates it.
signatures() {
    awk '/^Message digest algorithm  :/ { if (digest) print digest; digest = $NF }
        /^Timestamp Server Signature verification: ok/ { digest = digest " dated" }
        END { if (digest) print digest }' verify.log | paste -sd ' '
}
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
if verified tanktoy.exe && [[ $(signatures) == SHA256 ]]; then
    pass "signed plainly, the program carries one SHA-256 signature, undated"
else
    fail "expected one undated SHA-256 signature; osslsigncode says: $(signatures), $(tail -n 3 verify.log)"
fi
makensis -V2 -NOCD "-DSIGN=bash \"$sign\" -t $timestamp -1 \"$scratch/cert.pem\" \"$scratch/key.pem\"" \
    -DPROGRAM="$scratch/tanktoy.exe" -DOUTFILE="$scratch/setup.exe" "$script" >makensis.log 2>&1 ||
    give_up "makensis could not make the signed installer: $(tail -n 5 makensis.log)"

# The uninstaller is made by the installer: installed silently into a prefix of the test's own.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
bash "$here/../../scripts/wine-prefix-copy" "$builds_prefix" "$WINEPREFIX" ||
    give_up "cannot copy the build's Wine prefix $builds_prefix"
trap 'wineserver -k 2>/dev/null; stop_started' EXIT
timeout 240 wine setup.exe /S /D='C:\signed' </dev/null >install.out 2>&1 ||
    fail "expected the signed installer to install silently; saw $?: $(head -c 300 install.out)"
installed=$(winepath -u 'C:\signed' 2>/dev/null | tr -d '\r')

for file in setup.exe "$installed/uninstall.exe" "$installed/tanktoy.exe"; do
    if verified "$file"; then
        pass "$file carries a signature by the test's certificate"
    else
        fail "expected $file signed by the test's certificate; osslsigncode says: $(tail -n 3 verify.log)"
    fi
done
for file in setup.exe "$installed/uninstall.exe"; do
    verified "$file"
    if [[ $(signatures) == "SHA1 dated SHA256 dated" ]]; then
        pass "$file carries a SHA-1 signature and a nested SHA-256 one, each with a time stamp that verifies"
    else
        fail "expected $file signed with SHA-1 and SHA-256, each time-stamped; osslsigncode says: $(signatures), $(grep -i timestamp verify.log | head -n 3)"
    fi
done
# Signed after makensis wrote it, the uninstaller still passes its own check of its data.
if timeout 240 wine "$installed/uninstall.exe" /S '_?=C:\signed' </dev/null >uninstall.out 2>&1 &&
    [[ ! -e $installed/tanktoy.exe ]]; then
    pass "the signed uninstaller runs and removes the program"
else
    fail "expected the signed uninstaller to end with status 0 having removed the program; saw $?"
fi
summary
