#!/usr/bin/env python3
"""Writes the firmware files the tests use, and what each must turn into.

Run from any folder; the files land beside this script. The expected image
and flash contents are computed here, independently of the C++ reader.

  merge.s19        two S3 records that join into one block, a third apart
  only_header.s19  an S0 and an S7 record, no data
  skip_s5_s9.s19   S1 data with an S5 count and an S9 termination record
  small.s19        three blocks of 300, 7 and 240 bytes (S0, S1, S5, S9)
  small.fw         the line-encoded twin of small.s19
  small.image      the intermediate image both must give (CR LF line ends)
  small.flash      the flash bytes a download of either must leave: one line
                   per run, address (8 hex digits), a blank, the bytes in hex
"""

import base64
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def srec(kind, address, data):
    abytes = {0: 2, 1: 2, 2: 3, 3: 4, 5: 2, 7: 4, 8: 3, 9: 2}[kind]
    body = address.to_bytes(abytes, "big") + bytes(data)
    count = len(body) + 1
    checksum = (~(count + sum(body))) & 0xFF
    return "S%d%02X%s%02X" % (kind, count, body.hex().upper(), checksum)


def records(kind, address, data, per_line):
    out = []
    for off in range(0, len(data), per_line):
        out.append(srec(kind, address + off, data[off:off + per_line]))
    return out


def pattern(length, seed):
    return bytes((seed + i * 7 + (i >> 3)) & 0xFF for i in range(length))


def image_of(blocks):
    lines = []
    for address, data in blocks:
        lines.append("%08x  %08x" % (address, len(data)))
        lines.append(data.hex().upper())
    return lines


def write(name, text, newline="\n"):
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write(newline.join(text) + newline)


def main():
    header = srec(0, 0, b"test firmware")

    a = pattern(16, 1)
    b = pattern(16, 2)
    c = pattern(16, 3)
    write("merge.s19", [header, srec(3, 0x00008000, a), srec(3, 0x00008010, b),
                        srec(3, 0x00009000, c), srec(7, 0x00008000, b"")])

    write("only_header.s19", [header, srec(7, 0, b"")])

    d = pattern(8, 4)
    e = pattern(8, 5)
    write("skip_s5_s9.s19", [header, srec(1, 0x1000, d), srec(5, 0x0001, b""),
                             srec(1, 0x1008, e), srec(9, 0x1000, b"")], newline="\r\n")

    blocks = [(0x8000, pattern(300, 6)), (0x9000, pattern(7, 7)), (0xA000, pattern(240, 8))]
    lines = [header]
    lines += records(1, blocks[0][0], blocks[0][1], 32)
    lines += records(1, blocks[1][0], blocks[1][1], 32)
    lines.append(srec(5, 0x000E, b""))
    lines += records(1, blocks[2][0], blocks[2][1], 16)
    lines.append(srec(9, 0x8000, b""))
    write("small.s19", lines)

    image = image_of(blocks)
    write("small.image", image, newline="\r\n")
    write("small.fw", [base64.b64encode((l + "\n").encode()).decode() for l in image])
    write("small.flash", ["%08X %s" % (address, data.hex().upper()) for address, data in blocks])


if __name__ == "__main__":
    main()
