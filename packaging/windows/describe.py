#!/usr/bin/env python3
"""Gives the NSIS program FILE, in place, the description TO where its version block says FROM.

The uninstaller that makensis writes shares the installer's version block. TO has FROM's length,
so that the block keeps its layout and sizes. NSIS checks its own data with a CRC-32 of the file
from byte 512 (after the PE header, which signing changes) up to the CRC at the end of its data;
the CRC is written anew.

    describe.py FILE FROM TO
"""
import struct
import sys
import zlib

# NSIS's first header: flags, a signature, "NullsoftInst", the header's length and the length of
# everything from the first header on, the CRC included.
SIGNATURE = b"\xef\xbe\xad\xdeNullsoftInst"
UNCHECKED = 512


def main(path, old, new):
    if len(old) != len(new):
        sys.exit(f"{sys.argv[0]}: '{new}' is not as long as '{old}'")
    data = bytearray(open(path, "rb").read())
    # The block's strings are UTF-16LE, each ended by a null character.
    old_bytes, new_bytes = ((text + "\0").encode("utf-16-le") for text in (old, new))
    if data.count(old_bytes) != 1:
        sys.exit(f"{sys.argv[0]}: expected '{old}' once in {path}; found it {data.count(old_bytes)} times")
    first_header = data.find(SIGNATURE) - 4
    if first_header < UNCHECKED:
        sys.exit(f"{sys.argv[0]}: {path} is not an NSIS program")
    (length,) = struct.unpack_from("<I", data, first_header + 24)
    crc_at = first_header + length - 4
    at = data.find(old_bytes)
    data[at : at + len(new_bytes)] = new_bytes
    struct.pack_into("<I", data, crc_at, zlib.crc32(data[UNCHECKED:crc_at]))
    open(path, "wb").write(data)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} FILE FROM TO")
    main(*sys.argv[1:])
